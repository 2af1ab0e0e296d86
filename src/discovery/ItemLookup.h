#pragma once

#include "discovery/DiscoveryLibrary.h"

#include "discovery/MenuBarItemInfo.h"

#include <algorithm>
#include <vector>

namespace barlo {

// The item of a scan with this identity; none when the scan lacks it.
inline const MenuBarItemInfo* findItem(const std::vector<MenuBarItemInfo>& items, const MenuBarItemID& id) {
    const auto found = std::ranges::find_if(items, [&id](const MenuBarItemInfo& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace barlo

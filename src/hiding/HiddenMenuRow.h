#pragma once

#include "hiding/HidingLibrary.h"

#include "discovery/MenuBarItemID.h"
#include "discovery/MenuBarItemInfo.h"

#include <cstddef>
#include <string>
#include <vector>

namespace barlo {

// One hidden icon as the divider menu lists it.
struct HiddenMenuRow {
    MenuBarItemID id;
    std::string title;
    bool operator==(const HiddenMenuRow&) const = default;
};

struct HiddenMenuRows {
    std::vector<HiddenMenuRow> rows;
    // More hidden icons exist than the rows show.
    bool hasMore = false;
};

// The rows for the items hidden by the divider (not the always-hidden one),
// in the given order. A row is named after its app; where an app has several
// such items, each gets a number counted among them, or its own title when it
// has one other than the app's name:
//   Clock, Clock                 → "Clock 1", "Clock 2"
//   Control Centre (Battery, Wi-Fi) → "Control Centre — Battery", "Control Centre — Wi-Fi"
//   Notes (titled "Sync")        → "Notes"
// At most `limit` rows.
HiddenMenuRows hiddenRows(const std::vector<MenuBarItemInfo>& items, std::size_t limit);

} // namespace barlo

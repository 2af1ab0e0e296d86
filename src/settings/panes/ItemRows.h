#pragma once

#include "settings/panes/SettingsPanesLibrary.h"

#include "discovery/MenuBarItemInfo.h"

#include <vector>

namespace barlo {

// The items of a scan as the Menu Bar pane's rows show them, each row in
// the scan's order.
struct ItemRows {
    // Displayed right of the divider.
    std::vector<MenuBarItemInfo> visible;
    // Displayed left of it.
    std::vector<MenuBarItemInfo> hidden;
    // Hidden by their own app: shown, but not movable.
    std::vector<MenuBarItemInfo> notDisplayed;

    static ItemRows of(const std::vector<MenuBarItemInfo>& items);

    // The row of the side: true for the hidden one.
    const std::vector<MenuBarItemInfo>& side(bool hiddenSide) const { return hiddenSide ? hidden : visible; }
};

} // namespace barlo

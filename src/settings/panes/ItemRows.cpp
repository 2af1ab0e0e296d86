/*
 * Splits a scan's items into three rows in one pass, keeping scan order in each; an item that is
 * not displayed goes to notDisplayed even when it is also flagged hidden.
 */
#include "settings/panes/ItemRows.h"

namespace barlo {

ItemRows ItemRows::of(const std::vector<MenuBarItemInfo>& items) {
    ItemRows rows;
    for (const MenuBarItemInfo& item : items) {
        if (!item.isDisplayed) {
            rows.notDisplayed.push_back(item);
        } else if (item.isHidden) {
            rows.hidden.push_back(item);
        } else {
            rows.visible.push_back(item);
        }
    }
    return rows;
}

} // namespace barlo

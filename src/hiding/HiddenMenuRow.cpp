/*
 * Builds the divider menu's rows: keeps displayed, hidden items outside the always-hidden section,
 * counts them per bundle ID, titles each, then cuts the list to the limit.
 */
#include "hiding/HiddenMenuRow.h"

#include <map>

namespace barlo {

HiddenMenuRows hiddenRows(const std::vector<MenuBarItemInfo>& items, std::size_t limit) {
    std::vector<const MenuBarItemInfo*> kept;
    for (const MenuBarItemInfo& item : items) {
        if (item.isDisplayed && item.isHidden && !item.isAlwaysHidden) {
            kept.push_back(&item);
        }
    }
    std::map<std::string, int> itemsPerApp;
    for (const MenuBarItemInfo* item : kept) {
        ++itemsPerApp[item->id.bundleID];
    }

    HiddenMenuRows result;
    std::map<std::string, int> numbered;
    for (const MenuBarItemInfo* item : kept) {
        std::string title = item->appName;
        if (itemsPerApp[item->id.bundleID] > 1) {
            // The number counts every kept item of the app, titled or not, so two untitled Clock
            // items become "Clock 1" and "Clock 2".
            const int number = ++numbered[item->id.bundleID];
            if (const std::string_view own = item->distinctTitle(); !own.empty()) {
                title += " — " + std::string(own);
            } else {
                title += " " + std::to_string(number);
            }
        }
        result.rows.push_back({item->id, std::move(title)});
    }
    // Seven rows with a limit of five keep the first five and set hasMore.
    result.hasMore = result.rows.size() > limit;
    if (result.hasMore) {
        result.rows.resize(limit);
    }
    return result;
}

} // namespace barlo

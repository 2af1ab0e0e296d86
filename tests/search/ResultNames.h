/*
 * Turns items or ranked results into their app names in order, so tests compare plain string
 * vectors. The results overload dereferences each pointer, so the items those results point into
 * must still be alive.
 */
#pragma once

#include "search/SearchRanking.h"

#include <string>
#include <vector>

namespace barlo::testing {

// The app names of items or results, in order.
inline std::vector<std::string> namesOf(const std::vector<MenuBarItemInfo>& items) {
    std::vector<std::string> names;
    for (const MenuBarItemInfo& item : items) {
        names.push_back(item.appName);
    }
    return names;
}

inline std::vector<std::string> namesOf(const SearchResults& results) {
    std::vector<std::string> names;
    for (const MenuBarItemInfo* item : results) {
        names.push_back(item->appName);
    }
    return names;
}

} // namespace barlo::testing

#pragma once

#include "search/SearchLibrary.h"

#include "discovery/MenuBarItemInfo.h"
#include "search/SearchText.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace barlo {

// An item with its texts folded once, ready to be ranked on every keystroke.
struct SearchableItem {
    MenuBarItemInfo item;
    FoldedText appName;
    // Where each word of `appName` starts and how long it is.
    std::vector<std::pair<std::size_t, std::size_t>> appNameWords;
    FoldedText title;
    FoldedText bundleID;
};

SearchableItem searchable(MenuBarItemInfo item);

// How well an item matches a non-empty folded query, 0 best: its name
// starts with it, a word of its name does, its name, its title or its
// bundle identifier contains it. Nothing when none holds.
std::optional<int> matchRank(const SearchableItem& item, std::u32string_view query);

// The items a query finds, pointing into the searchable items they came
// from (valid while those live): no icon is copied on a keystroke.
using SearchResults = std::vector<const MenuBarItemInfo*>;

// Best rank first, each rank in the items' order; every item, in order, for
// a query of white space only.
SearchResults rankedResults(std::string_view query, const std::vector<SearchableItem>& items);

} // namespace barlo

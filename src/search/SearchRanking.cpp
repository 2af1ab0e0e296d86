/*
 * Prepares items for ranking by folding their app name, title and bundle identifier once and
 * recording the word spans of the name. rankedResults then ranks them per query: it keeps every
 * item for a blank query, otherwise only the items that match, grouped by rank, as pointers into
 * the given items.
 */
#include "search/SearchRanking.h"

#include <algorithm>

namespace barlo {

SearchableItem searchable(MenuBarItemInfo item) {
    SearchableItem prepared{.appName = foldForSearch(item.appName),
                            .title = foldForSearch(item.id.title),
                            .bundleID = foldForSearch(item.id.bundleID)};
    const std::u32string_view name = prepared.appName;
    for (const std::u32string_view word : searchWords(name)) {
        // Positions rather than views are kept, because the folded name moves with the returned
        // item and a view into it could then point at old storage.
        prepared.appNameWords.emplace_back(static_cast<std::size_t>(word.data() - name.data()), word.size());
    }
    prepared.item = std::move(item);
    return prepared;
}

std::optional<int> matchRank(const SearchableItem& item, std::u32string_view query) {
    const std::u32string_view name = item.appName;
    // The tests run from best to worst and the first that holds decides. Query "pa" against name
    // "word pad" fails the prefix test, then matches the word "pad" and gets rank 1.
    if (name.starts_with(query)) {
        return 0;
    }
    for (const auto& [start, length] : item.appNameWords) {
        if (name.substr(start, length).starts_with(query)) {
            return 1;
        }
    }
    if (name.find(query) != std::u32string_view::npos) {
        return 2;
    }
    if (std::u32string_view(item.title).find(query) != std::u32string_view::npos) {
        return 3;
    }
    if (std::u32string_view(item.bundleID).find(query) != std::u32string_view::npos) {
        return 4;
    }
    return std::nullopt;
}

SearchResults rankedResults(std::string_view query, const std::vector<SearchableItem>& items) {
    const FoldedText folded = foldQuery(query);
    SearchResults results;
    if (folded.empty()) {
        results.reserve(items.size());
        for (const SearchableItem& item : items) {
            results.push_back(&item.item);
        }
        return results;
    }
    std::vector<std::pair<int, const SearchableItem*>> ranked;
    for (const SearchableItem& item : items) {
        if (const auto rank = matchRank(item, folded)) {
            ranked.emplace_back(*rank, &item);
        }
    }
    // Stable: within a rank the items keep their left-to-right order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    results.reserve(ranked.size());
    for (const auto& [rank, item] : ranked) {
        results.push_back(&item->item);
    }
    return results;
}

} // namespace barlo

/*
 * Keeps the search results in step with the query and the items: setQuery and setItems both rerank
 * before notifying, so observers read results that match. refresh is a coroutine holding only a
 * weak pointer, which it rechecks after waiting on the shared index, and it shows only displayed
 * items.
 */
#include "search/MenuBarSearchModel.h"

#include <algorithm>

namespace barlo {

MenuBarSearchModel::MenuBarSearchModel(Platform& platform, MenuBarItemIndex& index)
    : accessibility_(platform), index_(index), trusted_(accessibility_.isTrusted()) {}

void MenuBarSearchModel::setQuery(std::string query) {
    results_ = rankedResults(query, searchable_);
    query_.set(std::move(query));
    selection_.set(0);
}

void MenuBarSearchModel::setItems(std::vector<MenuBarItemInfo> items) {
    std::vector<SearchableItem> prepared;
    prepared.reserve(items.size());
    for (const MenuBarItemInfo& item : items) {
        prepared.push_back(searchable(item));
    }
    searchable_ = std::move(prepared);
    // The old results point into the searchable items just replaced, so they must be reranked here
    // before anyone reads them.
    results_ = rankedResults(query_.get(), searchable_);
    items_.set(std::move(items));
}

Task<> MenuBarSearchModel::refresh(WeakPtr<MenuBarSearchModel> model) {
    MenuBarSearchModel* self = model.get();
    if (!self) {
        co_return;
    }
    self->trusted_.set(self->accessibility_.isTrusted());
    if (!self->trusted_.get()) {
        // Without permission the list empties rather than keeping items from an earlier refresh.
        self->setItems({});
        co_return;
    }
    self->isScanning_.set(true);
    auto refreshing = self->index_.refresh();
    co_await refreshing;
    // The model may have been destroyed while the index refreshed, so the pointer taken before the
    // await cannot be reused.
    self = model.get();
    if (!self) {
        co_return;
    }
    const std::vector<MenuBarItemInfo>& scanned = self->index_.items().get();
    std::vector<MenuBarItemInfo> displayed;
    std::copy_if(scanned.begin(), scanned.end(), std::back_inserter(displayed),
                 [](const MenuBarItemInfo& item) { return item.isDisplayed; });
    self->setItems(std::move(displayed));
    self->isScanning_.set(false);
}

void MenuBarSearchModel::moveSelection(int step) {
    const int count = static_cast<int>(results_.size());
    if (count == 0) {
        return;
    }
    // With 5 results, selection 3 and step 4, the sum 7 clamps to 4, the last row.
    selection_.set(std::clamp(selection_.get() + step, 0, count - 1));
}

void MenuBarSearchModel::activateSelection() {
    const SearchResults& current = results_;
    const int position = selection_.get();
    if (position >= 0 && position < static_cast<int>(current.size())) {
        onActivate_.emit(*current[static_cast<std::size_t>(position)]);
    }
}

void MenuBarSearchModel::choose(int position) {
    selection_.set(position);
    activateSelection();
}

} // namespace barlo

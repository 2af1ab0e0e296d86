#pragma once

#include "search/SearchLibrary.h"

#include "discovery/MenuBarAccessibility.h"
#include "discovery/MenuBarItemIndex.h"
#include "discovery/MenuBarItemInfo.h"
#include "platform/Platform.h"
#include "platform/core/Observable.h"
#include "platform/core/Signal.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"
#include "search/SearchRanking.h"

#include <string>
#include <vector>

namespace barlo {

// What the search panel shows: the query, the highlighted row and the items
// of the last refresh, ranked as the user types. Every field tells its
// readers when it changes. Main thread only.
class MenuBarSearchModel {
public:
    // `trusted` starts as the permission at creation; every refresh brings
    // the shared `index` up to date and shows its items.
    MenuBarSearchModel(Platform& platform, MenuBarItemIndex& index);
    MenuBarSearchModel(const MenuBarSearchModel&) = delete;
    MenuBarSearchModel& operator=(const MenuBarSearchModel&) = delete;

    const Observable<std::string>& query() const { return query_; }
    // A new query, also an unchanged one, puts the selection back on the first row.
    void setQuery(std::string query);
    // A position in results().
    const Observable<int>& selection() const { return selection_; }
    // Displayed items of the last refresh, left to right.
    const Observable<std::vector<MenuBarItemInfo>>& items() const { return items_; }
    const Observable<bool>& isScanning() const { return isScanning_; }
    const Observable<bool>& trusted() const { return trusted_; }

    // Ranked once per query and per refresh, before either tells its readers;
    // pointing into the current items, valid until they change.
    const SearchResults& results() const { return results_; }

    // Refreshes the index and keeps its displayed items. Until it returns,
    // the previous items stay.
    static Task<> refresh(WeakPtr<MenuBarSearchModel> model);
    // Moves the highlight by `step` rows, stopping at the first and last.
    void moveSelection(int step);
    // Hands the highlighted result to onActivate; nothing when there is none.
    void activateSelection();
    // A click on the row at `position`.
    void choose(int position);
    // Escape: whoever shows the model closes it.
    void close() { onClose_.emit(); }

    // What choosing a result and closing do, for the panel to follow.
    const Signal<MenuBarItemInfo>& onActivate() const { return onActivate_; }
    const Signal<>& onClose() const { return onClose_; }

    WeakPtr<MenuBarSearchModel> weakPtr() const { return weak_.getWeakPtr(); }

private:
    void setItems(std::vector<MenuBarItemInfo> items);

    MenuBarAccessibility accessibility_;
    MenuBarItemIndex& index_;
    Observable<std::string> query_{{}, Notify::always};
    Observable<int> selection_{0};
    Observable<std::vector<MenuBarItemInfo>> items_{{}, Notify::always};
    Observable<bool> isScanning_{false};
    Observable<bool> trusted_;
    // The items with their texts folded, prepared once per refresh.
    std::vector<SearchableItem> searchable_;
    SearchResults results_;
    Signal<MenuBarItemInfo> onActivate_;
    Signal<> onClose_;
    WeakPtrFactory<MenuBarSearchModel> weak_{this};
};

} // namespace barlo

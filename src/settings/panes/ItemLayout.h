#pragma once

#include "settings/panes/SettingsPanesLibrary.h"

#include "discovery/MenuBarItemIndex.h"
#include "moving/MenuBarItemMover.h"
#include "platform/core/Observable.h"
#include "platform/core/RunLoop.h"
#include "platform/core/TaskSet.h"
#include "platform/core/WeakPtr.h"
#include "settings/panes/ItemRows.h"

#include <optional>
#include <string>
#include <vector>

namespace barlo {

// The Menu Bar pane's editor: the items of the last scan in two rows, right
// and left of the divider, and the gestures that move an item to the other
// row. Every move is recorded in the arrangement store, then carried out by
// the mover; the rows show what the next scan finds. A fresh editor scans
// once as it appears.
class ItemLayout {
public:
    ItemLayout(RunLoop& loop, MenuBarItemMover& mover, const MenuBarItemIndex& index);
    ItemLayout(const ItemLayout&) = delete;
    ItemLayout& operator=(const ItemLayout&) = delete;

    ItemRows rows() const { return ItemRows::of(index_.items().get()); }
    // Every scan stored, whether or not the items changed.
    const Observable<std::vector<MenuBarItemInfo>>& items() const { return index_.items(); }
    // False until the editor's first scan has finished.
    const Observable<bool>& hasScanned() const { return hasScanned_; }
    // The row a dragged chip hovers over: true the hidden one, false the
    // visible one, nothing when none.
    const Observable<std::optional<bool>>& targetedRow() const { return targetedRow_; }
    const Observable<bool>& isBusy() const { return mover_.isBusy(); }
    const Observable<std::optional<std::string>>& lastError() const { return mover_.lastError(); }

    // The arrow and the context menu: the item goes to the other side.
    void move(const MenuBarItemID& id, bool toHidden);
    // A chip dropped on the row of `hidden` with what it carries; false when
    // refused (nothing readable, no such item, or its own row).
    bool drop(const std::vector<std::string>& payload, bool hidden);
    // A drag enters or leaves the row of `hidden`. Leaving clears only that
    // row's highlight, so a late report from the row left behind never
    // clears the one just entered.
    void setTargeted(bool hidden, bool targeted);
    // "Refresh": scans again.
    void refresh();

private:
    static Task<> firstScan(WeakPtr<ItemLayout> self, Task<> refreshing);

    RunLoop& loop_;
    MenuBarItemMover& mover_;
    const MenuBarItemIndex& index_;
    Observable<bool> hasScanned_;
    Observable<std::optional<bool>> targetedRow_;
    WeakPtrFactory<ItemLayout> weak_{this};
    TaskSet tasks_;
};

} // namespace barlo

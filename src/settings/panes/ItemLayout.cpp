#include "settings/panes/ItemLayout.h"

namespace barlo {

ItemLayout::ItemLayout(RunLoop& loop, MenuBarItemMover& mover, const MenuBarItemIndex& index)
    : loop_(loop), mover_(mover), index_(index) {
    tasks_.add(spawn(loop_, firstScan(weak_.getWeakPtr(), mover_.refresh())));
}

Task<> ItemLayout::firstScan(WeakPtr<ItemLayout> self, Task<> refreshing) {
    co_await refreshing;
    if (self) {
        self->hasScanned_.set(true);
    }
}

// Recorded at once, so that a pane closed right after the gesture still
// keeps the request; the move itself runs in the mover's own task.
void ItemLayout::move(const MenuBarItemID& id, bool toHidden) {
    mover_.store.setHidden(id, toHidden);
    tasks_.add(spawn(loop_, mover_.move(id, toHidden)));
}

bool ItemLayout::drop(const std::vector<std::string>& payload, bool hidden) {
    if (payload.empty()) {
        return false;
    }
    for (const MenuBarItemInfo& item : index_.items().get()) {
        if (item.id.compactDescription() == payload.front()) {
            if (item.isHidden == hidden) {
                return false;
            }
            move(item.id, hidden);
            return true;
        }
    }
    return false;
}

void ItemLayout::setTargeted(bool hidden, bool targeted) {
    if (targeted) {
        targetedRow_.set(hidden);
    } else if (targetedRow_.get() == hidden) {
        targetedRow_.set(std::nullopt);
    }
}

void ItemLayout::refresh() { tasks_.add(spawn(loop_, mover_.refresh())); }

} // namespace barlo

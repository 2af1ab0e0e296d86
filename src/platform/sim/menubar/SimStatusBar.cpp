/*
 * Makes status items for one process and tracks them through weak pointers. The caller's shared
 * pointer is the only owner that keeps each item alive.
 */
#include "platform/sim/menubar/SimStatusBar.h"

#include "platform/sim/menubar/SimStatusItem.h"

namespace barlo::sim {

std::shared_ptr<StatusItem> SimStatusBar::statusItem(double length) {
    auto item = std::make_shared<SimStatusItem>(menuBar_, menus_, pid_, length);
    // Prunes expired entries so the list does not grow with items already let go.
    std::erase_if(items_, [](const std::weak_ptr<SimStatusItem>& held) { return held.expired(); });
    items_.push_back(item);
    return item;
}

SimStatusItem* SimStatusBar::find(int id) const {
    for (const auto& held : items_) {
        const auto item = held.lock();
        if (item && item->id() == id) {
            return item.get();
        }
    }
    return nullptr;
}

void SimStatusBar::removeStatusItem(const std::shared_ptr<StatusItem>& item) {
    // Items of any other type are ignored.
    if (auto* simItem = dynamic_cast<SimStatusItem*>(item.get())) {
        simItem->remove();
    }
}

} // namespace barlo::sim

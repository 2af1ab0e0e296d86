/*
 * Holds the latest scan in observables and coordinates refreshes. refresh starts at most one
 * scanning task on the run loop, and every caller, new or overlapping, waits on that task's shared
 * event. The task stores the scan only if the index still exists. Its SignalOnExit guard releases
 * the waiters even when the scan is cancelled or the index is gone.
 */
#include "discovery/MenuBarItemIndex.h"

#include <algorithm>
#include <iterator>

namespace barlo {

struct MenuBarItemIndex::SignalOnExit {
    std::shared_ptr<OneShotEvent> event;
    ~SignalOnExit() { event->signal(); }
};

MenuBarItemIndex::MenuBarItemIndex(Platform& platform)
    : loop_(platform.runLoop), accessibility_(platform), scanner_(platform) {}

std::vector<MenuBarItemInfo> MenuBarItemIndex::hiddenItems() const {
    std::vector<MenuBarItemInfo> hidden;
    std::copy_if(items_.get().begin(), items_.get().end(), std::back_inserter(hidden),
                 [](const MenuBarItemInfo& item) { return item.isDisplayed && item.isHidden; });
    return hidden;
}

Task<> MenuBarItemIndex::refresh() {
    sequence_.check();
    return refreshing(weakFactory_.getWeakPtr());
}

void MenuBarItemIndex::store(MenuBarItemScanner::Scan scan) {
    sequence_.check();
    items_.set(std::move(scan.items));
    lastScan_.set(loop_.wallNow());
}

Task<> MenuBarItemIndex::refreshing(WeakPtr<MenuBarItemIndex> self) {
    // A destroyed index or a missing permission ends the wait at once, and nothing is stored.
    if (!self || !self->accessibility_.isTrusted()) {
        co_return;
    }
    // A refresh in flight: the caller reads what that one stores.
    std::shared_ptr<OneShotEvent> finished;
    if (self->refreshTask_) {
        finished = self->refreshTask_->finished;
    } else {
        finished = std::make_shared<OneShotEvent>();
        self->refreshTask_ = RefreshTask{
            spawn(self->loop_, scanAndStore(self, self->scanner_, finished)),
            finished,
        };
    }
    // Callers wait on the shared event instead of owning the scan task, which was spawned on the
    // loop.
    auto done = finished->wait();
    co_await done;
}

Task<> MenuBarItemIndex::scanAndStore(WeakPtr<MenuBarItemIndex> self, MenuBarItemScanner scanner,
                                      std::shared_ptr<OneShotEvent> finished) {
    const SignalOnExit signal{std::move(finished)};
    auto scanning = scanner.scan();
    MenuBarItemScanner::Scan scan = co_await scanning;
    if (auto* index = self.get()) {
        index->store(std::move(scan));
        // Cleared by the task itself, so that no caller's cancellation can leave it behind.
        index->refreshTask_.reset();
    }
}

} // namespace barlo

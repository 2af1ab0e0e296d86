/*
 * Watches app launches and quits and follows each one with a chain of delayed menu bar checks.
 * Each check compares the refreshed item index with the persisted seen-item store. A new event
 * cancels the pending chain and starts another, so only the last event of a burst runs to the end.
 * Checks are coroutines that hold the watcher weakly and look it up again after every suspension.
 */
#include "notices/NewItemWatcher.h"

#include "platform/core/Sleep.h"

#include <string>

namespace barlo {

NewItemWatcher::NewItemWatcher(Platform& platform, MenuBarItemIndex& index, NewItemListener& listener)
    : platform_(platform), index_(index), listener_(listener), seen_(platform.standardUserDefaults),
      accessibility_(platform), log_(platform.log, "newitems") {}

void NewItemWatcher::start() {
    if (started_) {
        return;
    }
    started_ = true;
    for (const std::string& name :
         {WorkspaceNotificationName::didLaunchApplication, WorkspaceNotificationName::didTerminateApplication}) {
        observations_.push_back(platform_.workspace.addObserver(
            name, [this](const WorkspaceNotification& notification) { workspaceDidChange(notification); }));
    }
    // The first look follows Barlo's own launch.
    schedule(ScanChain::ownLaunch);
}

// Background-only processes never show status items.
void NewItemWatcher::workspaceDidChange(const WorkspaceNotification& notification) {
    if (notification.application && notification.application->activationPolicy == ActivationPolicy::prohibited) {
        return;
    }
    if (notification.name == WorkspaceNotificationName::didLaunchApplication) {
        schedule(ScanChain::appLaunch);
    } else {
        // A quit while a launch is being watched keeps the launch's longer look.
        schedule(pendingChain_ == ScanChain::appLaunch ? ScanChain::appLaunch : ScanChain::appQuit);
    }
}

void NewItemWatcher::schedule(ScanChain chain) {
    // Cancelling first makes the newer chain replace the old one rather than run beside it.
    scanTask_.cancel();
    pendingChain_ = chain;
    scanTask_ = spawn(platform_.runLoop, run(weak_.getWeakPtr(), chain));
}

Task<> NewItemWatcher::run(WeakPtr<NewItemWatcher> self, ScanChain chain) {
    for (const Duration wait : ScanChains::waits(chain)) {
        auto pause = sleepFor(wait);
        co_await pause;
        // The watcher may have been destroyed during the sleep.
        if (!self) {
            co_return;
        }
        auto checking = check(self);
        co_await checking;
    }
    // Clearing the chain marks the watcher idle, so a later quit no longer inherits a launch's
    // waits.
    if (NewItemWatcher* watcher = self.get()) {
        watcher->pendingChain_.reset();
    }
}

Task<> NewItemWatcher::check(WeakPtr<NewItemWatcher> self) {
    // This look is skipped and not retried when accessibility is not trusted or a deliberate
    // change is under way; later waits in the chain still look again.
    if (!self->accessibility_.isTrusted() || self->listener_.isBusy()) {
        co_return;
    }
    auto refreshing = self->index_.refresh();
    co_await refreshing;
    // The refresh suspends, so the watcher is looked up again after it.
    NewItemWatcher* watcher = self.get();
    if (!watcher) {
        co_return;
    }
    const auto found = watcher->seen_.newItems(watcher->index_.items().get(), watcher->platform_.runLoop.wallNow());
    if (found.empty()) {
        co_return;
    }
    std::string ids;
    for (const MenuBarItemInfo& item : found) {
        ids += (ids.empty() ? "" : ", ") + item.id.compactDescription();
    }
    watcher->log_.info("new items: %{public}s", ids);
    watcher->listener_.onNewItems(found);
}

} // namespace barlo

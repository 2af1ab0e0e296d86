#pragma once

#include "notices/NoticesLibrary.h"

#include "discovery/MenuBarAccessibility.h"
#include "discovery/MenuBarItemIndex.h"
#include "discovery/MenuBarItemInfo.h"
#include "notices/ScanChain.h"
#include "notices/SeenItemStore.h"
#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/core/Signal.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"

#include <optional>
#include <vector>

namespace barlo {

// What the watcher needs of its owner: whether a check may scan now, and
// who hears of new items.
class NewItemListener {
public:
    // True while the menu bar is being changed on purpose (a move, a hold).
    virtual bool isBusy() const = 0;
    virtual void onNewItems(const std::vector<MenuBarItemInfo>& items) = 0;

protected:
    NewItemListener() = default;
    ~NewItemListener() = default;
    NewItemListener(const NewItemListener&) = default;
    NewItemListener& operator=(const NewItemListener&) = default;
};

// Notices status items the user has not seen before: it reads the menu bar
// a little after Barlo starts and after any app launches or quits, and
// hands what is new to its listener. Every event restarts the waiting, so a
// burst of launches is checked once it has calmed down. Owned by the
// controller, which made it on first use. Main thread only.
class NewItemWatcher {
public:
    NewItemWatcher(Platform& platform, MenuBarItemIndex& index, NewItemListener& listener);
    NewItemWatcher(const NewItemWatcher&) = delete;
    NewItemWatcher& operator=(const NewItemWatcher&) = delete;

    // Begins watching; a second call does nothing.
    void start();

private:
    void workspaceDidChange(const WorkspaceNotification& notification);
    void schedule(ScanChain chain);
    static Task<> run(WeakPtr<NewItemWatcher> self, ScanChain chain);
    static Task<> check(WeakPtr<NewItemWatcher> self);

    Platform& platform_;
    MenuBarItemIndex& index_;
    NewItemListener& listener_;
    SeenItemStore seen_;
    MenuBarAccessibility accessibility_;
    Logger log_;
    bool started_ = false;
    // The chain running now, absent when the watcher is idle.
    std::optional<ScanChain> pendingChain_;
    TaskHandle scanTask_;
    std::vector<Subscription> observations_;
    WeakPtrFactory<NewItemWatcher> weak_{this};
};

} // namespace barlo

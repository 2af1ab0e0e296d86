#pragma once

#include "discovery/DiscoveryLibrary.h"

#include "discovery/MenuBarAccessibility.h"
#include "discovery/MenuBarItemInfo.h"
#include "discovery/MenuBarItemScanner.h"
#include "platform/Platform.h"
#include "platform/core/Observable.h"
#include "platform/core/OneShotEvent.h"
#include "platform/core/SequenceChecker.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"

#include <memory>
#include <optional>
#include <vector>

namespace barlo {

// The shared cache of the latest scan of other apps' items: readers show the
// last known items at once while a fresh scan runs, and refreshes asked for
// at the same time share one scan. Main thread only.
class MenuBarItemIndex {
public:
    explicit MenuBarItemIndex(Platform& platform);
    MenuBarItemIndex(const MenuBarItemIndex&) = delete;
    MenuBarItemIndex& operator=(const MenuBarItemIndex&) = delete;

    // Left to right, as the scan that stored them; every replacement notifies.
    const Observable<std::vector<MenuBarItemInfo>>& items() const { return items_; }
    // When `items` was last replaced (wall clock).
    const Observable<std::optional<WallInstant>>& lastScan() const { return lastScan_; }

    // Displayed items in the hidden section, in `items` order.
    std::vector<MenuBarItemInfo> hiddenItems() const;

    // Stores a new scan, or waits for the one in flight. Does nothing
    // without the accessibility permission.
    Task<> refresh();
    // Replaces the items with a scan taken elsewhere (the mover's, around
    // its drags): the one way anything writes the index.
    void store(MenuBarItemScanner::Scan scan);

private:
    // Ends every wait on a refresh however its task ends, cancelled included.
    struct SignalOnExit;
    // A refresh in flight: its task and the end every caller waits for.
    struct RefreshTask {
        TaskHandle task;
        std::shared_ptr<OneShotEvent> finished;
    };

    static Task<> refreshing(WeakPtr<MenuBarItemIndex> self);
    static Task<> scanAndStore(WeakPtr<MenuBarItemIndex> self, MenuBarItemScanner scanner,
                               std::shared_ptr<OneShotEvent> finished);

    SequenceChecker sequence_;
    RunLoop& loop_;
    Observable<std::vector<MenuBarItemInfo>> items_{{}, Notify::always};
    Observable<std::optional<WallInstant>> lastScan_;
    MenuBarAccessibility accessibility_;
    MenuBarItemScanner scanner_;
    std::optional<RefreshTask> refreshTask_;
    WeakPtrFactory<MenuBarItemIndex> weakFactory_{this};
};

} // namespace barlo

#pragma once

#include "moving/MovingLibrary.h"

#include "discovery/ItemArrangementStore.h"
#include "discovery/MenuBarAccessibility.h"
#include "discovery/MenuBarItemIndex.h"
#include "discovery/MenuBarItemInfo.h"
#include "discovery/MenuBarItemScanner.h"
#include "moving/HiddenSection.h"
#include "moving/PointerGuard.h"
#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/core/Observable.h"
#include "platform/core/OneShotEvent.h"
#include "platform/core/SequenceChecker.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace barlo {

// Moves another app's status item across Barlo's divider with a synthetic
// ⌘-drag, as the user would by hand, and says in `lastError` when that did
// not work. It holds the hidden section on screen while it scans and drags,
// because a collapsed section's items stand off screen. Owned by the
// controller, whose holds and divider it reaches through `HiddenSection`.
// Main thread only.
class MenuBarItemMover {
public:
    static constexpr const char* notFoundMessage = "Could not find that item in the menu bar.";
    static std::string tuckedAwayMessage(std::string_view appName);
    static std::string hiddenByItsAppMessage(std::string_view appName);
    static std::string refusedMessage(std::string_view appName);

    // Where the drag drops the item: left of the divider, or right of it.
    static constexpr double hiddenTargetOffset = 12;
    static constexpr double shownTargetOffset = 6;
    // For the menu bar to settle: after the drag, after the divider went to
    // 0, and after the system's overflow closed again.
    static constexpr Duration settlePause = seconds(0.4);
    // Between looks for the system's overflow button, at most this many.
    static constexpr Duration overflowButtonPollPause = seconds(0.2);
    static constexpr int overflowButtonPolls = 4;
    // After pressing the overflow button, for the overflow to open.
    static constexpr Duration overflowOpenPause = seconds(0.7);
    // After the drag out of the overflow, and after the divider's length is back.
    static constexpr Duration overflowStepPause = seconds(0.3);

    MenuBarItemMover(Platform& platform, ItemArrangementStore& store, HiddenSection& controller,
                     MenuBarItemIndex& index);
    MenuBarItemMover(const MenuBarItemMover&) = delete;
    MenuBarItemMover& operator=(const MenuBarItemMover&) = delete;

    // From the start to the end of a move.
    const Observable<bool>& isBusy() const { return isBusy_; }
    // Why the last move did not reach its goal; cleared as every move starts.
    const Observable<std::optional<std::string>>& lastError() const { return lastError_; }
    // Callers record their request here before they move.
    ItemArrangementStore& store;

    // A fresh scan into the index, taken while the section is held shown;
    // nothing without the accessibility permission.
    Task<> refresh();
    // Moves the item into the hidden section or out of it and returns when
    // done; the outcome is `lastError`. Dropped at once while a move runs.
    // The move runs in a task of the mover's own: a caller that stops
    // waiting does not stop it halfway.
    Task<> move(MenuBarItemID id, bool toHidden);
    // A move the user asked for: records the request in `store`, then moves.
    // The request stays recorded whatever the move does, dropped included.
    Task<> recordThenMove(MenuBarItemID id, bool toHidden);

private:
    using Scan = MenuBarItemScanner::Scan;
    struct SignalOnExit;

    static Task<> refreshing(WeakPtr<MenuBarItemMover> self);
    static Task<> moving(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden);
    static Task<> recordingThenMoving(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden);
    static Task<> carryOut(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden,
                           std::shared_ptr<OneShotEvent> finished);
    static Task<> moveCore(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden);
    static Task<> dragMove(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden, Scan scan);
    static Task<> overflowMove(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden, std::string appName);

    void fail(std::string message) { lastError_.set(std::move(message)); }

    SequenceChecker sequence_;
    Platform& platform_;
    HiddenSection& controller_;
    MenuBarItemIndex& index_;
    MenuBarAccessibility accessibility_;
    MenuBarItemScanner scanner_;
    Logger log_;
    Observable<bool> isBusy_;
    Observable<std::optional<std::string>> lastError_;
    // The current move's; restoring it on the mover's end keeps the cursor's
    // hides and shows balanced even then.
    std::optional<PointerGuard> pointerGuard_;
    TaskHandle moveTask_;
    // The events the drag posts, for as long as the mover lives.
    WeakPtrFactory<QuartzEvents> events_;
    WeakPtrFactory<MenuBarItemMover> weak_{this};
};

} // namespace barlo

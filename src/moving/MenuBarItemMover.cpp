/*
 * Moves status items across the divider through static coroutines that take a weak pointer to the
 * mover instead of this, so the mover may end while a move waits. move() sets isBusy and spawns
 * carryOut, which takes a pointer guard, holds the section shown and runs moveCore. moveCore scans
 * the bar, then drags a reachable item directly; for an item in the system's overflow it zeroes
 * the divider, opens the overflow and drags from there. Failures reach lastError as messages for
 * the user.
 */
#include "moving/MenuBarItemMover.h"

#include "discovery/ItemLookup.h"
#include "moving/CommandDrag.h"
#include "moving/RaisedWindows.h"
#include "platform/core/Sleep.h"

namespace barlo {

// Ends the caller's wait however the move's task ends.
struct MenuBarItemMover::SignalOnExit {
    std::shared_ptr<OneShotEvent> event;
    ~SignalOnExit() { event->signal(); }
};

std::string MenuBarItemMover::tuckedAwayMessage(std::string_view appName) {
    return std::string(appName) + " is tucked away by macOS and cannot be reached right now.";
}

std::string MenuBarItemMover::hiddenByItsAppMessage(std::string_view appName) {
    return std::string(appName) + " is not in the menu bar right now; its own app is hiding it.";
}

std::string MenuBarItemMover::refusedMessage(std::string_view appName) {
    return "macOS did not let " + std::string(appName) + " move. Try ⌘-dragging it by hand.";
}

// events_ gives each drag a weak pointer to the platform's events that lapses with the mover,
// which is what cuts a running drag short when the mover ends.
MenuBarItemMover::MenuBarItemMover(Platform& platform, ItemArrangementStore& arrangementStore,
                                   HiddenSection& controller, MenuBarItemIndex& index)
    : store(arrangementStore), platform_(platform), controller_(controller), index_(index), accessibility_(platform),
      scanner_(platform), log_(platform.log, "drag"), events_(&platform.quartzEvents) {}

Task<> MenuBarItemMover::refresh() {
    // The sequence is checked in the synchronous part of the call, before the coroutine body runs.
    sequence_.check();
    return refreshing(weak_.getWeakPtr());
}

Task<> MenuBarItemMover::refreshing(WeakPtr<MenuBarItemMover> self) {
    if (!self) {
        co_return;
    }
    if (!self->accessibility_.isTrusted()) {
        co_return;
    }
    auto holding = self->controller_.holdShown();
    // The hold lives to the end of the coroutine, so the scan below sees the section on screen.
    const std::unique_ptr<SectionHold> hold = co_await holding;
    if (!self) {
        co_return;
    }
    auto scanning = self->scanner_.scan();
    Scan scan = co_await scanning;
    if (self) {
        self->index_.store(std::move(scan));
    }
}

Task<> MenuBarItemMover::move(MenuBarItemID id, bool toHidden) {
    sequence_.check();
    return moving(weak_.getWeakPtr(), std::move(id), toHidden);
}

Task<> MenuBarItemMover::recordThenMove(MenuBarItemID id, bool toHidden) {
    sequence_.check();
    return recordingThenMoving(weak_.getWeakPtr(), std::move(id), toHidden);
}

Task<> MenuBarItemMover::recordingThenMoving(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden) {
    if (!self) {
        co_return;
    }
    self->store.setHidden(id, toHidden);
    auto moving = self->move(std::move(id), toHidden);
    co_await moving;
}

// Checks and sets `isBusy` without a wait in between, then waits for the
// mover's own task.
Task<> MenuBarItemMover::moving(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden) {
    MenuBarItemMover* mover = self.get();
    // A move started while another runs returns at once and leaves lastError as the running move
    // set it.
    if (!mover || mover->isBusy_.get()) {
        co_return;
    }
    mover->isBusy_.set(true);
    mover->lastError_.set(std::nullopt);
    auto finished = std::make_shared<OneShotEvent>();
    // The move is spawned, not awaited, and its handle is kept in moveTask_; this caller only
    // waits for the event that SignalOnExit fires.
    mover->moveTask_ = spawn(mover->platform_.runLoop, carryOut(self, std::move(id), toHidden, finished));
    auto done = finished->wait();
    co_await done;
}

Task<> MenuBarItemMover::carryOut(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden,
                                  std::shared_ptr<OneShotEvent> finished) {
    const SignalOnExit signal{std::move(finished)};
    if (!self) {
        co_return;
    }
    self->pointerGuard_.emplace(self->platform_.quartzEvents, self->log_);
    auto holding = self->controller_.holdShown();
    std::unique_ptr<SectionHold> hold = co_await holding;
    if (!self) {
        co_return;
    }
    auto core = moveCore(self, id, toHidden);
    co_await core;
    // The hold is released before the pointer is restored and isBusy is cleared; when the mover is
    // gone, only the hold is released, since those members went with it.
    hold.reset();
    if (MenuBarItemMover* mover = self.get()) {
        mover->pointerGuard_->restore();
        mover->pointerGuard_.reset();
        mover->isBusy_.set(false);
    }
}

Task<> MenuBarItemMover::moveCore(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden) {
    auto scanning = self->scanner_.scan();
    Scan scan = co_await scanning;
    MenuBarItemMover* mover = self.get();
    if (!mover) {
        co_return;
    }
    const MenuBarItemInfo* found = findItem(scan.items, id);
    if (!found) {
        mover->fail(notFoundMessage);
        co_return;
    }
    // An item in the system's overflow already on that side needs no reaching in.
    const bool onThatSide = scan.separator && found->isHidden == toHidden;
    // Reachable items are dragged. Displayed but unreachable ones go through the overflow unless
    // they are already on the requested side, which is no error. Items that are not displayed fail
    // as hidden by their app. onThatSide needs a separator in the scan, so without one an
    // overflowed item is always reached for.
    if (found->isReachable) {
        auto drag = dragMove(self, id, toHidden, std::move(scan));
        co_await drag;
    } else if (found->isDisplayed && !onThatSide) {
        // In the system's overflow: the divider makes room while the mover reaches in.
        const std::string appName = found->appName;
        // The divider's length is read first so it can be set back after the overflow move.
        const double length = mover->controller_.separatorItem().length();
        mover->controller_.separatorItem().setLength(0);
        auto settle = sleepFor(settlePause);
        co_await settle;
        auto overflow = overflowMove(self, id, toHidden, appName);
        co_await overflow;
        if (!(mover = self.get())) {
            co_return;
        }
        mover->controller_.separatorItem().setLength(length);
        auto restored = sleepFor(overflowStepPause);
        co_await restored;
    } else if (!found->isDisplayed) {
        mover->fail(hiddenByItsAppMessage(found->appName));
    }
}

Task<> MenuBarItemMover::dragMove(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden, Scan scan) {
    MenuBarItemMover* mover = self.get();
    if (!mover) {
        co_return;
    }
    const MenuBarItemInfo* found = findItem(scan.items, id);
    if (!found || !scan.separator) {
        mover->fail(notFoundMessage);
        co_return;
    }
    if (!found->isReachable) {
        mover->fail(tuckedAwayMessage(found->appName));
        co_return;
    }
    // When the item is already on the requested side, this returns with no drag and no error.
    if (found->isHidden == toHidden) {
        co_return;
    }
    const MenuBarItemInfo item = *found;
    // With the divider from x 800 to 830, hiding drops the item at 788 and showing drops it at
    // 836.
    const double targetX =
        toHidden ? scan.separator->minX() - hiddenTargetOffset : scan.separator->maxX() + shownTargetOffset;

    const RaisedWindows raised = RaisedWindows::raise(mover->platform_.windows);
    auto drag = commandDrag(mover->events_.getWeakPtr(), &mover->platform_.runLoop, mover->log_, item.frame, targetX);
    co_await drag;
    auto settle = sleepFor(settlePause);
    co_await settle;
    if (!(mover = self.get())) {
        co_return;
    }
    auto scanning = mover->scanner_.scan();
    Scan after = co_await scanning;
    if (!(mover = self.get())) {
        co_return;
    }
    // Gone from the menu bar is no refusal.
    if (const MenuBarItemInfo* moved = findItem(after.items, id); moved && moved->isHidden != toHidden) {
        mover->fail(refusedMessage(item.appName));
    }
    // The after-scan is stored even when the move was refused, so the index matches the bar as it
    // now is.
    mover->index_.store(std::move(after));
    raised.putBack(mover->platform_.application);
}

Task<> MenuBarItemMover::overflowMove(WeakPtr<MenuBarItemMover> self, MenuBarItemID id, bool toHidden,
                                      std::string appName) {
    // Closing the overflow is one more click on the menu bar, which
    // deactivates Barlo again: its windows come back after that.
    const RaisedWindows raised = RaisedWindows::raise(self->platform_.windows);
    // The scanner is copied, so the polling below does not read through self, which may end during
    // the waits.
    MenuBarItemScanner scanner = self->scanner_;
    auto scanning = scanner.scan();
    Scan scan = co_await scanning;
    // The system may take a moment to show its overflow button.
    for (int waits = 0; !scan.overflowButton && waits < overflowButtonPolls; ++waits) {
        auto pause = sleepFor(overflowButtonPollPause);
        co_await pause;
        auto again = scanner.scan();
        Scan next = co_await again;
        scan = std::move(next);
    }
    MenuBarItemMover* mover = self.get();
    if (!mover) {
        co_return;
    }
    // A missing overflow button and a press that fails end the same way, with the tucked-away
    // message.
    if (!scan.overflowButton || !mover->accessibility_.pressOverflowButton()) {
        mover->fail(tuckedAwayMessage(appName));
        raised.putBack(mover->platform_.application);
        co_return;
    }
    auto opening = sleepFor(overflowOpenPause);
    co_await opening;
    auto reading = scanner.scan();
    Scan open = co_await reading;
    // dragMove rechecks the mover and reports its own failures; the overflow is closed afterwards
    // whatever the drag did, provided the mover still lives.
    auto drag = dragMove(self, id, toHidden, std::move(open));
    co_await drag;
    auto dragged = sleepFor(overflowStepPause);
    co_await dragged;
    if (!(mover = self.get())) {
        co_return;
    }
    // Closes the overflow again, when its button is still there.
    if (const AXUIElement button = mover->accessibility_.overflowButtonElement();
        button && mover->accessibility_.readItem(button)) {
        // The overflow is pressed shut only while its button element can still be read.
        mover->accessibility_.pressOverflowButton();
        auto closing = sleepFor(settlePause);
        co_await closing;
        if (!(mover = self.get())) {
            co_return;
        }
    }
    raised.putBack(mover->platform_.application);
}

} // namespace barlo

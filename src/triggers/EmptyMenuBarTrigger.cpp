/*
 * Detects clicks on, and pointer rests over, empty menu bar. configure adds or drops the global
 * and local mouse monitors. mouseDown and mouseMoved first check the cheap strip geometry, and
 * then spawn coroutines that run an accessibility hit test on the background queue and emit
 * clicked_ or hovered_. The coroutines hold only a weak pointer to the trigger, which they check
 * after each wait, so a trigger destroyed in the meantime is not touched.
 */
#include "triggers/EmptyMenuBarTrigger.h"

#include "discovery/MenuBarAccessibility.h"
#include "platform/core/InBackground.h"
#include "platform/core/Sleep.h"
#include "triggers/MenuBarStripGeometry.h"

namespace barlo {

EmptyMenuBarTrigger::EmptyMenuBarTrigger(Platform& platform) : platform_(platform), log_(platform.log, "reveal") {}

void EmptyMenuBarTrigger::configure(bool click, bool hover) {
    // A click monitor is added only when none is held, so repeated calls keep the existing one. If
    // the system refused the monitor, clickMonitor_ stays empty and the next call tries again.
    if (click && !clickMonitor_) {
        clickMonitor_ = platform_.eventMonitors.addGlobalMonitor(eventMask(EventType::leftMouseDown),
                                                                 [this](const InputEvent&) { mouseDown(); });
    } else if (!click) {
        clickMonitor_.reset();
    }
    if (hover && !moveMonitor_) {
        moveMonitor_ = platform_.eventMonitors.addGlobalMonitor(eventMask(EventType::mouseMoved),
                                                                [this](const InputEvent&) { mouseMoved(); });
        // Hover detection is on only while the system lets Barlo watch other apps' moves.
        if (moveMonitor_) {
            // The local monitor passes each event on unchanged by returning it.
            ownMoveMonitor_ = platform_.eventMonitors.addLocalMonitor(eventMask(EventType::mouseMoved),
                                                                      [this](const InputEvent& event) {
                                                                          mouseMoved();
                                                                          return std::optional<InputEvent>(event);
                                                                      });
        }
    } else if (!hover && moveMonitor_) {
        // Turning hover off also cancels any pending dwell, so no hovered signal arrives after
        // that.
        moveMonitor_.reset();
        ownMoveMonitor_.reset();
        hoverTask_.cancel();
    }
}

bool EmptyMenuBarTrigger::isOnMenuBarStrip(Point point) const {
    return isInMenuBarStrip(point, platform_.screens.screens(), platform_.statusBar.thickness());
}

Task<std::optional<MenuBarAccessibility::Hit>> EmptyMenuBarTrigger::hitTest(Point point) const {
    const std::vector<ScreenInfo> screens = platform_.screens.screens();
    if (screens.empty()) {
        co_return std::nullopt;
    }
    // The point is converted with flipped against the first screen's maxY before it reaches
    // accessibility. With no screens there is nothing to convert against, so the test yields no
    // hit.
    const Point inAccessibilitySpace = flipped(point, screens.front().frame.maxY());
    auto hitTest =
        inBackground(platform_.background, [accessibility = MenuBarAccessibility(platform_), inAccessibilitySpace] {
            return accessibility.hitTest(inAccessibilitySpace);
        });
    co_return co_await hitTest;
}

bool EmptyMenuBarTrigger::isBareMenuBar(const std::optional<MenuBarAccessibility::Hit>& hit,
                                        const std::optional<RunningApplication>& frontmost) {
    // The spot is empty only when the hit is the menu bar element itself and belongs to the
    // frontmost app. Any other role, or a menu bar owned by another process, does not count.
    return hit && hit->role == menuBarRole && frontmost && hit->pid == frontmost->processIdentifier;
}

Task<bool> EmptyMenuBarTrigger::isEmptyMenuBarSpot(Point point) const {
    // The frontmost app is read before the hit test is awaited, so it reflects the time of the
    // event rather than the time the test returns.
    const std::optional<RunningApplication> frontmost = platform_.workspace.frontmostApplication();
    auto testing = hitTest(point);
    const std::optional<MenuBarAccessibility::Hit> hit = co_await testing;
    co_return isBareMenuBar(hit, frontmost);
}

Task<bool> EmptyMenuBarTrigger::isRestingSpot(Point point) const {
    const std::optional<RunningApplication> frontmost = platform_.workspace.frontmostApplication();
    auto testing = hitTest(point);
    const std::optional<MenuBarAccessibility::Hit> hit = co_await testing;
    // A hit of any role owned by Barlo's own process also counts, which lets a rest on its
    // dividers trigger hover.
    co_return isBareMenuBar(hit, frontmost) || (hit && hit->pid == platform_.application.processIdentifier());
}

void EmptyMenuBarTrigger::mouseDown() {
    const Point location = platform_.eventMonitors.mouseLocation();
    // The synchronous strip test screens out clicks away from the menu bar before any hit test is
    // spawned. Without the permission no hit test runs at all.
    if (!isOnMenuBarStrip(location) || !MenuBarAccessibility(platform_).isTrusted()) {
        return;
    }
    // Each click gets its own task in clickTasks_, so overlapping judgements do not replace each
    // other.
    clickTasks_.add(spawn(platform_.runLoop, judgeClick(weak_.getWeakPtr(), location)));
}

Task<> EmptyMenuBarTrigger::judgeClick(WeakPtr<EmptyMenuBarTrigger> trigger, Point location) {
    auto judging = trigger->isEmptyMenuBarSpot(location);
    const bool empty = co_await judging;
    // The trigger is checked again after the await because it may have been destroyed while the
    // hit test ran.
    if (empty && trigger) {
        trigger->log_.info("click on empty menu bar");
        trigger->clicked_.emit();
    }
}

void EmptyMenuBarTrigger::mouseMoved() {
    if (!isOnMenuBarStrip(platform_.eventMonitors.mouseLocation())) {
        hoverTask_.cancel();
    } else if (!hoverTask_.isActive()) {
        hoverTask_ = spawn(platform_.runLoop, dwell(weak_.getWeakPtr()));
    }
}

// A cancelled dwell (the pointer left the strip, hover was turned off) stops at its wait.
Task<> EmptyMenuBarTrigger::dwell(WeakPtr<EmptyMenuBarTrigger> trigger) {
    auto resting = sleepFor(hoverDwell, {.clock = ClockKind::continuous});
    co_await resting;
    if (!trigger) {
        co_return;
    }
    // The pointer is read again after the wait, so a rest counts only if the pointer is still on
    // the strip at that point.
    const Point location = trigger->platform_.eventMonitors.mouseLocation();
    if (!trigger->isOnMenuBarStrip(location) || !MenuBarAccessibility(trigger->platform_).isTrusted()) {
        co_return;
    }
    auto judging = trigger->isRestingSpot(location);
    const bool empty = co_await judging;
    if (empty && trigger) {
        trigger->log_.info("hover on empty menu bar");
        trigger->hovered_.emit();
    }
}

} // namespace barlo

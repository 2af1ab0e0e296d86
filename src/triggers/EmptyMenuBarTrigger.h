#pragma once

#include "triggers/TriggersLibrary.h"

#include "discovery/MenuBarAccessibility.h"
#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/core/Signal.h"
#include "platform/core/Task.h"
#include "platform/core/TaskSet.h"
#include "platform/core/WeakPtr.h"

#include <optional>
#include <string_view>
#include <vector>

namespace barlo {

// Watches the mouse system-wide for a click on, or the pointer resting on,
// an empty part of the menu bar: on a screen's menu bar strip, and by an
// accessibility hit test on the frontmost app's bare menu bar rather than on
// a menu title or a status item. Both need the accessibility permission.
// A collapsed divider fills the menu bar's room, so to the user it is empty
// menu bar: the pointer resting on Barlo's own divider counts too.
class EmptyMenuBarTrigger {
public:
    static constexpr Duration hoverDwell = seconds(0.3);
    static constexpr std::string_view menuBarRole = "AXMenuBar";

    explicit EmptyMenuBarTrigger(Platform& platform);
    EmptyMenuBarTrigger(const EmptyMenuBarTrigger&) = delete;
    EmptyMenuBarTrigger& operator=(const EmptyMenuBarTrigger&) = delete;

    // Turns click and hover detection on or off; the same values again change
    // nothing, except that a monitor the system refused is tried again.
    void configure(bool click, bool hover);

    // `point` in screen space, as the pointer reports it.
    bool isOnMenuBarStrip(Point point) const;
    // Asks accessibility, off the main thread, what stands at `point`
    // (screen space); a failed or timed-out hit test is not empty.
    Task<bool> isEmptyMenuBarSpot(Point point) const;
    // The same, or one of Barlo's own status items (the dividers).
    Task<bool> isRestingSpot(Point point) const;

    // After a click on empty menu bar, and after the pointer rested there.
    const Signal<>& clicked() const { return clicked_; }
    const Signal<>& hovered() const { return hovered_; }

private:
    Task<std::optional<MenuBarAccessibility::Hit>> hitTest(Point point) const;
    static bool isBareMenuBar(const std::optional<MenuBarAccessibility::Hit>& hit,
                              const std::optional<RunningApplication>& frontmost);
    void mouseDown();
    void mouseMoved();
    static Task<> judgeClick(WeakPtr<EmptyMenuBarTrigger> trigger, Point location);
    static Task<> dwell(WeakPtr<EmptyMenuBarTrigger> trigger);

    Platform& platform_;
    Logger log_;
    std::optional<Subscription> clickMonitor_;
    std::optional<Subscription> moveMonitor_;
    // Moves over Barlo's own items reach only its local monitors.
    std::optional<Subscription> ownMoveMonitor_;
    // Every qualifying click is judged on its own; no debounce.
    TaskSet clickTasks_;
    TaskHandle hoverTask_;
    Signal<> clicked_;
    Signal<> hovered_;
    WeakPtrFactory<EmptyMenuBarTrigger> weak_{this};
};

} // namespace barlo

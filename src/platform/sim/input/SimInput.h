#pragma once

#include "platform/InputEvent.h"
#include "platform/core/RunLoop.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/input/EventTarget.h"
#include "platform/sim/input/SimHotkeyRegistry.h"
#include "platform/sim/input/SimPointer.h"
#include "platform/sim/input/SimSessionTaps.h"
#include "platform/sim/menubar/SimMenuBar.h"
#include "platform/sim/menubar/StatusItemDrag.h"
#include "platform/sim/windows/SimMenus.h"
#include "platform/sim/windows/SimWindowServer.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace barlo::sim {

class SimBarloInput;
class SimStatusBarButton;

// The machine's input: one road for every event, whoever made it.
//
// Rules:
// - Events from the user (SimUser) and events posted at the HID level
//   (QuartzEvents::post) join one queue and leave it one at a time on the
//   main loop, in the order they came: run the loop to see them arrive.
// - As an event leaves the queue the pointer follows a mouse event to its
//   location (SimPointer), and a keyboard event's flags become the modifiers
//   held. Then the event travels:
//   1. through the session taps, which may swallow it (SimSessionTaps);
//      then a key down of a combination someone holds as a hotkey is that
//      hotkey's press and goes no further (SimHotkeyRegistry);
//   2. to its target, decided now: while a menu is open, the menu; a key
//      event goes to Barlo's key window, else to the frontmost app; the drags
//      and the release after a mouse down go where that mouse down went;
//      anything else goes to what stands at the pointer: the menu bar (see
//      SimMenuBar), else Barlo's frontmost window there, else the desktop;
//   3. past the global monitors of every Barlo process it is not aimed at,
//      then the local monitors of the one it is aimed at, which may swallow
//      or change it (SimEventMonitors). While that process's monitors and
//      target handle it, it is the process's current event;
//   4. to the target: the open menu (SimMenus); a status item, where a left
//      mouse down with the command flag starts a ⌘-drag (StatusItemDrag),
//      and otherwise one of Barlo's items hears a click (SimBarloInput) and
//      another app's opens that app's menu on a mouse down; the overflow
//      button, whose left mouse down expands the overflow or closes it; a
//      menu title, whose mouse down opens that app's menu; one of Barlo's
//      windows (SimWindowServer), where a key down with ⌘ goes to that
//      process's main menu first (KeyEquivalents). The bare menu bar, the desktop and another
//      app's keys do nothing here.
// - After a mouse down has reached its target: anywhere but the overflow
//   button, unless it starts a ⌘-drag, it closes an expanded overflow;
//   anywhere but Barlo's windows and status items, Barlo's key window
//   resigns and Barlo deactivates. Any mouse down forgets an unfinished drag.
// - While event creation fails (a knob), creating any event fails.
// - While global monitors are refused (a knob), no process can add one; those
//   added before keep working.
class SimInput {
public:
    SimInput(RunLoop& loop, SimMenuBar& menuBar, SimWindowServer& windows, SimMenus& menus, SimHotkeyRegistry& hotkeys,
             std::function<bool()> isTrusted);
    SimInput(const SimInput&) = delete;
    SimInput& operator=(const SimInput&) = delete;

    SimPointer& pointer() { return pointer_; }
    const SimPointer& pointer() const { return pointer_; }
    SimSessionTaps& taps() { return taps_; }
    StatusItemDrag& drag() { return drag_; }

    void enqueue(const InputEvent& event);
    bool hasQueuedEvents() const { return !queue_.empty(); }
    // Where the pointer will be once the queue is through.
    Point pendingLocation() const;
    std::uint64_t modifierFlags() const { return modifiers_; }

    void setEventCreationFails(bool fails) { creationFails_ = fails; }
    bool eventCreationFails() const { return creationFails_; }
    void setGlobalMonitorsRefused(bool refused) { globalMonitorsRefused_ = refused; }
    bool globalMonitorsRefused() const { return globalMonitorsRefused_; }

    // The button of a running Barlo process's status item, for those who draw it.
    SimStatusBarButton* barloButton(pid_t pid, int itemId) const;

    // Barlo processes attach for as long as they run.
    void attach(SimBarloInput& barlo) { barlos_.push_back(&barlo); }
    void detach(SimBarloInput& barlo);

private:
    void dispatchNext();
    void dispatch(const InputEvent& event);
    void follow(const InputEvent& event);
    EventTarget targetOf(const InputEvent& event);
    EventTarget targetAt(Point location) const;
    std::optional<InputEvent> monitor(const InputEvent& event, const EventTarget& target);
    void deliver(const InputEvent& event, const EventTarget& target);
    void deliverToStatusItem(const InputEvent& event, const EventTarget& target);
    void afterMouseDown(const EventTarget& target);
    SimBarloInput* barlo(pid_t pid) const;

    RunLoop& loop_;
    SimMenuBar& menuBar_;
    SimWindowServer& windows_;
    SimMenus& menus_;
    SimHotkeyRegistry& hotkeys_;
    SimPointer pointer_;
    SimSessionTaps taps_;
    StatusItemDrag drag_;
    std::deque<InputEvent> queue_;
    std::uint64_t modifiers_ = 0;
    std::optional<EventTarget> captured_;
    bool creationFails_ = false;
    bool globalMonitorsRefused_ = false;
    std::vector<SimBarloInput*> barlos_;
};

} // namespace barlo::sim

/*
 * Routes each queued input event, one per loop task, through pointer tracking, session taps,
 * hotkeys, target choice, process monitors and delivery. `enqueue` posts one `dispatchNext` per
 * event, so the loop drains the queue in arrival order. `dispatch` then follows the event, lets a
 * tap or hotkey end it, picks a target, lets monitors observe, filter or swallow it, and delivers
 * what survives. Across events it keeps `captured_` (where the last mouse down went), `modifiers_`
 * and the attached Barlo processes, which it looks up by pid at each use.
 */
#include "platform/sim/input/SimInput.h"

#include "platform/sim/input/InputEventKinds.h"
#include "platform/sim/input/SimBarloInput.h"
#include "platform/sim/input/SimEventMonitors.h"

#include <algorithm>
#include <utility>

namespace barlo::sim {

using Kind = EventTarget::Kind;

SimInput::SimInput(RunLoop& loop, SimMenuBar& menuBar, SimWindowServer& windows, SimMenus& menus,
                   SimHotkeyRegistry& hotkeys, std::function<bool()> isTrusted)
    : loop_(loop), menuBar_(menuBar), windows_(windows), menus_(menus), hotkeys_(hotkeys), pointer_(menuBar.screens()),
      taps_(std::move(isTrusted)), drag_(menuBar) {}

// One task is posted per event and each task takes only the front, so the deque, not the posts,
// fixes the order.
void SimInput::enqueue(const InputEvent& event) {
    queue_.push_back(event);
    loop_.post([this] { dispatchNext(); });
}

// Searches from the back for the newest mouse event. For example, a queue of [mouse moved to (5,
// 5), key down] gives (5, 5). An empty queue, or one holding only keyboard events, gives the
// pointer's current location.
Point SimInput::pendingLocation() const {
    const auto last =
        std::find_if(queue_.rbegin(), queue_.rend(), [](const InputEvent& event) { return isMouseEvent(event.type); });
    return last == queue_.rend() ? pointer_.location() : last->location;
}

// Removes every pointer to this process. `attach` does not refuse duplicates, so all copies go.
void SimInput::detach(SimBarloInput& barlo) { std::erase(barlos_, &barlo); }

void SimInput::dispatchNext() {
    if (queue_.empty()) {
        return;
    }
    // The event is copied before the pop, because `pop_front` destroys the front and handlers may
    // enqueue more.
    const InputEvent event = queue_.front();
    queue_.pop_front();
    dispatch(event);
}

void SimInput::dispatch(const InputEvent& event) {
    // Runs before the taps, so the pointer and modifiers move even for an event a tap swallows.
    follow(event);
    // The hotkeys see only what the taps passed. A true answer means the key down was a hotkey
    // press, and the event ends.
    if (taps_.run(event) == EventTap::Verdict::swallow || hotkeys_.keyDown(event)) {
        return;
    }
    // `targetOf` updates `captured_`, so it must run exactly once per event.
    const EventTarget target = targetOf(event);
    // The owner is looked up again at each step rather than held, so a process that detaches
    // meanwhile is no longer touched. It sees the original event, then the filtered one, then
    // none.
    if (SimBarloInput* owner = barlo(target.pid)) {
        owner->setCurrentEvent(event);
    }
    if (const auto passed = monitor(event, target)) {
        if (SimBarloInput* owner = barlo(target.pid)) {
            owner->setCurrentEvent(*passed);
        }
        deliver(*passed, target);
    }
    if (SimBarloInput* owner = barlo(target.pid)) {
        owner->setCurrentEvent(std::nullopt);
    }
}

void SimInput::follow(const InputEvent& event) {
    if (isMouseEvent(event.type)) {
        pointer_.moveTo(event.location);
        windows_.hover(event.location);
    } else if (isKeyboardEvent(event.type)) {
        // Only keyboard events set the held modifiers. A mouse event's flags leave them alone.
        modifiers_ = event.flags;
    }
}

EventTarget SimInput::targetOf(const InputEvent& event) {
    // The capture is read before the open-menu check, so a release while a menu is open still
    // clears it. Other events read it without clearing.
    const auto captured = isMouseUp(event.type) ? std::exchange(captured_, std::nullopt) : captured_;
    // An open menu takes every event, keys included, on behalf of the menu's owner.
    if (const auto& menu = menus_.openMenu()) {
        return {Kind::openMenu, menu->owner};
    }
    if (isKeyboardEvent(event.type)) {
        if (const SimWindow* key = windows_.keyWindow()) {
            return {Kind::window, key->pid(), key->id()};
        }
        const SimApplication* frontmost = menuBar_.applications().frontmost();
        // With no frontmost application the pid is 0.
        return {Kind::application, frontmost ? frontmost->pid : 0};
    }
    if (isMouseDown(event.type)) {
        // A mouse down replaces any earlier capture with whatever stands at its location.
        captured_ = targetAt(event.location);
        return *captured_;
    }
    // A drag or release with no capture falls through to the target under the pointer.
    if ((isMouseDrag(event.type) || isMouseUp(event.type)) && captured) {
        return *captured;
    }
    return targetAt(event.location);
}

EventTarget SimInput::targetAt(Point location) const {
    if (const auto hit = menuBar_.hitTest(location)) {
        switch (hit->kind) {
        case MenuBarHit::Kind::statusItem:
            return {Kind::statusItem, hit->pid, hit->index};
        case MenuBarHit::Kind::overflowButton:
            return {Kind::overflowButton, hit->pid, hit->index};
        case MenuBarHit::Kind::menuTitle:
            return {Kind::menuTitle, hit->pid, hit->index};
        case MenuBarHit::Kind::menuBar:
            return {Kind::menuBar, hit->pid, 0};
        }
    }
    // The window test takes the screen-space point, flipped from the event's accessibility-space
    // location.
    if (const SimWindow* window = windows_.windowAt(menuBar_.screens().flipped(location))) {
        return {Kind::window, window->pid(), window->id()};
    }
    return {};
}

std::optional<InputEvent> SimInput::monitor(const InputEvent& event, const EventTarget& target) {
    // Iterates over a copy so observers may attach or detach processes. A process detached
    // meanwhile fails the `barlo` check and is skipped.
    const auto barlos = barlos_;
    for (SimBarloInput* other : barlos) {
        if (other->pid() != target.pid && barlo(other->pid())) {
            other->monitors().observe(event);
        }
    }
    SimBarloInput* owner = barlo(target.pid);
    // With no owner the event passes unchanged. Otherwise the owner's local monitors may change
    // it, or swallow it by returning nothing.
    return owner ? owner->monitors().filter(event) : std::optional<InputEvent>(event);
}

void SimInput::deliver(const InputEvent& event, const EventTarget& target) {
    // Cancelling first lets a ⌘ mouse down on a status item begin a fresh drag in
    // `deliverToStatusItem`.
    if (isMouseDown(event.type)) {
        drag_.cancel();
    }
    StatusArea& area = menuBar_.statusArea();
    switch (target.kind) {
    case Kind::openMenu:
        menus_.handle(event);
        return;
    case Kind::window:
        // The target's index holds the window id. If that window no longer exists, nothing is
        // delivered.
        if (SimWindow* window = windows_.find(target.index)) {
            if (isKeyEquivalent(event)) {
                const SimBarloInput* owner = barlo(target.pid);
                windows_.keyEquivalent(event, *window, owner ? owner->mainMenu() : nullptr);
            } else if (isKeyboardEvent(event.type)) {
                windows_.key(event, *window);
            } else {
                windows_.mouse(event, *window);
            }
        }
        break;
    case Kind::statusItem:
        deliverToStatusItem(event, target);
        break;
    case Kind::overflowButton:
        // Only a left mouse down toggles the overflow. A right mouse down and any release leave it
        // as is.
        if (event.type == EventType::leftMouseDown) {
            area.setOverflowExpanded(!area.isOverflowExpanded());
        }
        break;
    case Kind::menuTitle:
        if (isMouseDown(event.type)) {
            menus_.openMenuTitle(target.pid, target.index);
        }
        break;
    case Kind::menuBar:
    case Kind::desktop:
    case Kind::application:
        break;
    }
    // Runs after delivery, so `afterMouseDown` sees a drag that this very event began.
    if (isMouseDown(event.type)) {
        afterMouseDown(target);
    }
}

void SimInput::deliverToStatusItem(const InputEvent& event, const EventTarget& target) {
    // Once a drag is running, status-item events never click. Only a left mouse up ends the drag,
    // dropping it at the release location.
    if (event.type == EventType::leftMouseDown && (event.flags & ModifierFlag::command) != 0) {
        drag_.begin(target.index);
    } else if (drag_.isDragging()) {
        if (event.type == EventType::leftMouseUp) {
            drag_.drop(event.location);
        }
    } else if (SimBarloInput* owner = barlo(target.pid)) {
        owner->click(target.index, event);
    } else if (isMouseDown(event.type)) {
        // A status item of a process that is not an attached Barlo opens that app's menu beneath
        // the item.
        menus_.openBelowStatusItem(target.pid, nullptr, target.index);
    }
}

void SimInput::afterMouseDown(const EventTarget& target) {
    StatusArea& area = menuBar_.statusArea();
    // The overflow stays open for a click on its own button, which `deliver` has already toggled,
    // and for a click that just started a drag.
    if (target.kind != Kind::overflowButton && !drag_.isDragging() && area.isOverflowExpanded()) {
        area.setOverflowExpanded(false);
    }
    // Menu bar titles, open menus and the desktop all count as elsewhere, even for a Barlo pid.
    const bool onBarlo = barlo(target.pid) && (target.kind == Kind::window || target.kind == Kind::statusItem);
    if (!onBarlo) {
        windows_.userClickedElsewhere();
    }
}

SimStatusBarButton* SimInput::barloButton(pid_t pid, int itemId) const {
    SimBarloInput* process = barlo(pid);
    return process ? process->button(itemId) : nullptr;
}

// Returns the first process with this pid, or null if none is attached.
SimBarloInput* SimInput::barlo(pid_t pid) const {
    const auto found =
        std::find_if(barlos_.begin(), barlos_.end(), [pid](const SimBarloInput* barlo) { return barlo->pid() == pid; });
    return found == barlos_.end() ? nullptr : *found;
}

} // namespace barlo::sim

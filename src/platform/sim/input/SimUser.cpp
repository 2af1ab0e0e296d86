/*
 * Turns a person's actions into queued input events. Each action starts from the queue's pending
 * location, updates the held modifiers and buttons, and enqueues through `send`, which stamps
 * every event with the modifiers held at that moment. Clicks, drags and key presses are built from
 * the basic moves, so they follow the same flags-changed and drag rules.
 */
#include "platform/sim/input/SimUser.h"

#include "platform/sim/input/SimInput.h"

#include <array>

namespace barlo::sim {
namespace {

struct ModifierKey {
    std::uint64_t flag;
    std::uint16_t keyCode;
};

// This order fixes the order of the flags-changed events.
constexpr std::array modifierKeys{
    ModifierKey{ModifierFlag::command, 55},
    ModifierKey{ModifierFlag::shift, 56},
    ModifierKey{ModifierFlag::option, 58},
    ModifierKey{ModifierFlag::control, 59},
};

} // namespace

void SimUser::moveTo(Point point) {
    const Point from = input_.pendingLocation();
    // A click where the hand already rests queues no move, only the down and the up.
    if (point == from) {
        return;
    }
    EventType type = EventType::mouseMoved;
    if (leftHeld_) {
        type = EventType::leftMouseDragged;
    } else if (rightHeld_) {
        type = EventType::rightMouseDragged;
    }
    send(type, point);
}

void SimUser::press(Button button, std::uint64_t flags) {
    holdModifiers(flags);
    (button == Button::left ? leftHeld_ : rightHeld_) = true;
    send(button == Button::left ? EventType::leftMouseDown : EventType::rightMouseDown, input_.pendingLocation());
}

void SimUser::release(Button button, std::uint64_t flags) {
    holdModifiers(flags);
    (button == Button::left ? leftHeld_ : rightHeld_) = false;
    send(button == Button::left ? EventType::leftMouseUp : EventType::rightMouseUp, input_.pendingLocation());
}

void SimUser::holdModifiers(std::uint64_t flags) {
    for (const ModifierKey& key : modifierKeys) {
        // Each flag that differs is toggled and sends its own flags-changed event, carrying the
        // flags after the toggle. For example, going from command held to shift held sends command
        // off (flags 0, key 55), then shift on (flags shift, key 56).
        if ((held_ & key.flag) != (flags & key.flag)) {
            held_ ^= key.flag;
            send(EventType::flagsChanged, input_.pendingLocation(), key.keyCode);
        }
    }
}

void SimUser::keyDown(std::uint16_t keyCode, std::uint64_t flags) {
    holdModifiers(flags);
    send(EventType::keyDown, input_.pendingLocation(), keyCode);
}

void SimUser::keyUp(std::uint16_t keyCode, std::uint64_t flags) {
    holdModifiers(flags);
    send(EventType::keyUp, input_.pendingLocation(), keyCode);
}

void SimUser::click(Point point, std::uint64_t flags) { clickWith(Button::left, point, flags); }

void SimUser::rightClick(Point point, std::uint64_t flags) { clickWith(Button::right, point, flags); }

void SimUser::commandDrag(Point from, Point to) {
    holdModifiers(ModifierFlag::command);
    moveTo(from);
    press(Button::left, ModifierFlag::command);
    for (int step = 1; step <= dragSteps; ++step) {
        // Step s lands at s/10 of the way. From (0, 0) to (100, 50), step 3 is (30, 15), and step
        // 10 is exactly `to`.
        const double progress = static_cast<double>(step) / dragSteps;
        moveTo({from.x + (to.x - from.x) * progress, from.y + (to.y - from.y) * progress});
    }
    release(Button::left, ModifierFlag::command);
    // The gesture always ends with no modifiers held.
    holdModifiers(0);
}

void SimUser::pressKey(std::uint16_t keyCode, std::uint64_t flags) {
    keyDown(keyCode, flags);
    keyUp(keyCode, flags);
    holdModifiers(0);
}

void SimUser::clickWith(Button button, Point point, std::uint64_t flags) {
    holdModifiers(flags);
    moveTo(point);
    press(button, flags);
    release(button, flags);
    holdModifiers(0);
}

void SimUser::send(EventType type, Point location, std::uint16_t keyCode) {
    input_.enqueue({.type = type, .location = location, .flags = held_, .keyCode = keyCode});
}

} // namespace barlo::sim

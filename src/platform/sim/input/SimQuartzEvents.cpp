/*
 * Gives one process Quartz-style event calls that forward to the shared machine input. Taps go to
 * the session taps under this process's pid, posted events join the input queue, and warp and
 * cursor calls go to the pointer. Each creation call checks the input's failure knob before making
 * anything.
 */
#include "platform/sim/input/SimQuartzEvents.h"

#include "platform/sim/input/SimInput.h"

namespace barlo::sim {

// Removes every tap this process created, so none outlives it.
SimQuartzEvents::~SimQuartzEvents() { input_.taps().removeTapsOf(pid_); }

std::unique_ptr<EventTap> SimQuartzEvents::createSessionEventTap(EventMask mask, EventTap::Callback callback) {
    return input_.taps().create(pid_, mask, std::move(callback));
}

std::optional<InputEvent> SimQuartzEvents::createMouseEvent(EventType type, Point location) {
    if (input_.eventCreationFails()) {
        return std::nullopt;
    }
    return InputEvent{.type = type, .location = location};
}

std::optional<InputEvent> SimQuartzEvents::createKeyboardEvent(std::uint16_t keyCode, bool keyDown) {
    if (input_.eventCreationFails()) {
        return std::nullopt;
    }
    // The location is the pointer's current one, not where queued events will leave it.
    return InputEvent{.type = keyDown ? EventType::keyDown : EventType::keyUp,
                      .location = input_.pointer().location(),
                      .keyCode = keyCode};
}

std::optional<Point> SimQuartzEvents::currentPointerLocation() {
    if (input_.eventCreationFails()) {
        return std::nullopt;
    }
    return input_.pointer().location();
}

void SimQuartzEvents::post(const InputEvent& event) { input_.enqueue(event); }

int SimQuartzEvents::warpMouseCursorPosition(Point location) { return input_.pointer().warp(location); }

int SimQuartzEvents::associateMouseAndMouseCursorPosition(bool connected) {
    input_.pointer().setAssociated(connected);
    return 0;
}

void SimQuartzEvents::hideCursor() { input_.pointer().hideCursor(); }

void SimQuartzEvents::showCursor() { input_.pointer().showCursor(); }

} // namespace barlo::sim

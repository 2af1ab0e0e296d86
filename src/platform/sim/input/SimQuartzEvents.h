#pragma once

#include "platform/QuartzEvents.h"
#include "platform/sim/SimMacOnly.h"

#include <sys/types.h>

namespace barlo::sim {

class SimInput;

// Quartz event services for one Barlo process, onto the machine's input.
//
// Rules:
// - Taps are the machine's session taps (SimSessionTaps); they leave with
//   the process.
// - A created mouse event carries the type and location asked for and no
//   flags; a keyboard event, the key, no flags, and the pointer's location.
//   While event creation fails (SimInput's knob) nothing is created, and
//   `currentPointerLocation` (an event created from nothing) has nothing.
// - A posted event joins the machine's input queue and travels as if the
//   user had made it.
// - Warping, association and the cursor are the pointer's (SimPointer);
//   association always succeeds.
class SimQuartzEvents final : public QuartzEvents {
public:
    SimQuartzEvents(SimInput& input, pid_t pid) : input_(input), pid_(pid) {}
    ~SimQuartzEvents() override;
    SimQuartzEvents(const SimQuartzEvents&) = delete;
    SimQuartzEvents& operator=(const SimQuartzEvents&) = delete;

    std::unique_ptr<EventTap> createSessionEventTap(EventMask mask, EventTap::Callback callback) override;
    std::optional<InputEvent> createMouseEvent(EventType type, Point location) override;
    std::optional<InputEvent> createKeyboardEvent(std::uint16_t keyCode, bool keyDown) override;
    std::optional<Point> currentPointerLocation() override;
    void post(const InputEvent& event) override;
    int warpMouseCursorPosition(Point location) override;
    int associateMouseAndMouseCursorPosition(bool connected) override;
    void hideCursor() override;
    void showCursor() override;

private:
    SimInput& input_;
    pid_t pid_;
};

} // namespace barlo::sim

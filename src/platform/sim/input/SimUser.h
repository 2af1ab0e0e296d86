#pragma once

#include "platform/Geometry.h"
#include "platform/InputEvent.h"
#include "platform/sim/SimMacOnly.h"

#include <cstdint>

namespace barlo::sim {

class SimInput;

// The person at the machine. Each operation queues the events their hands
// would make, in order; the events then travel the machine's input road on
// the main loop (see SimInput).
//
// Rules:
// - Points are in accessibility space. The hand starts where the pointer
//   will be once the queued events are through.
// - A move with a button held drags (left or right mouse dragged), without
//   one it is a mouse moved; a move to where the hand already is makes none.
// - Mouse and key events carry the modifier flags the hand holds. Taking up
//   or letting go of modifiers makes one flags-changed event per modifier
//   key (command 55, shift 56, option 58, control 59, in that order), each
//   carrying the flags held after it.
// - `click`: hold the flags, move to the point, press and release the left
//   button, let go of the flags. `rightClick` the same with the right
//   button. `commandDrag`: hold command, move to `from`, press the left
//   button, drag to `to` in `dragSteps` even steps, release, let go.
// - `keyDown` takes up the flags first; `keyUp` leaves them held; `pressKey`
//   holds the flags, presses and releases the key, and lets go.
class SimUser {
public:
    enum class Button { left, right };

    static constexpr int dragSteps = 10;

    explicit SimUser(SimInput& input) : input_(input) {}

    void moveTo(Point point);
    void press(Button button, std::uint64_t flags = 0);
    void release(Button button, std::uint64_t flags = 0);
    void holdModifiers(std::uint64_t flags);
    void keyDown(std::uint16_t keyCode, std::uint64_t flags = 0);
    void keyUp(std::uint16_t keyCode, std::uint64_t flags = 0);

    void click(Point point, std::uint64_t flags = 0);
    void rightClick(Point point, std::uint64_t flags = 0);
    void commandDrag(Point from, Point to);
    void pressKey(std::uint16_t keyCode, std::uint64_t flags = 0);

private:
    void clickWith(Button button, Point point, std::uint64_t flags);
    void send(EventType type, Point location, std::uint16_t keyCode = 0);

    SimInput& input_;
    std::uint64_t held_ = 0;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
};

} // namespace barlo::sim

#include "moving/CommandDrag.h"

#include "platform/core/Sleep.h"

#include <optional>
#include <vector>

namespace barlo {

// Named, not anonymous: the gesture's frame holds these.
namespace command_drag {

// One event of the gesture and the pause that follows its posting.
struct Phase {
    EventType type;
    Point location;
    Duration pause;
};

std::vector<Phase> phases(Point start, double targetX) {
    std::vector<Phase> gesture{
        {EventType::keyDown, start, CommandDrag::keyPause},
        {EventType::mouseMoved, start, CommandDrag::phasePause},
        {EventType::leftMouseDown, start, CommandDrag::phasePause},
    };
    for (int k = 1; k <= CommandDrag::steps; ++k) {
        // The last step lands exactly on the target, and the system gets a
        // further pause before the release.
        const bool last = k == CommandDrag::steps;
        const double x = last ? targetX : start.x + (targetX - start.x) * k / CommandDrag::steps;
        gesture.push_back({EventType::leftMouseDragged,
                           {x, start.y},
                           last ? CommandDrag::stepPause + CommandDrag::phasePause : CommandDrag::stepPause});
    }
    gesture.push_back({EventType::leftMouseUp, {targetX, start.y}, CommandDrag::keyPause});
    gesture.push_back({EventType::keyUp, {targetX, start.y}, Duration{0}});
    return gesture;
}

// Every event carries ⌘ but the key-up, which keeps the flags it was created with.
std::optional<InputEvent> create(QuartzEvents& events, const Phase& phase) {
    std::optional<InputEvent> event;
    if (phase.type == EventType::keyDown || phase.type == EventType::keyUp) {
        event = events.createKeyboardEvent(CommandDrag::commandKey, phase.type == EventType::keyDown);
    } else {
        event = events.createMouseEvent(phase.type, phase.location);
    }
    if (event && phase.type != EventType::keyUp) {
        event->flags = ModifierFlag::command;
    }
    return event;
}

} // namespace command_drag

using command_drag::Phase;

Task<> commandDrag(WeakPtr<QuartzEvents> events, RunLoop* loop, Logger log, Rect frame, double targetX) {
    const Point start = frame.center();
    log.info("⌘-drag %ld -> %ld", static_cast<long>(start.x), static_cast<long>(targetX));
    for (const Phase& phase : command_drag::phases(start, targetX)) {
        if (!events) {
            co_return; // Barlo ended meanwhile
        }
        // An event that cannot be created is left out; its pause still happens.
        if (const auto event = command_drag::create(*events, phase)) {
            events->post(*event);
        }
        if (phase.pause > Duration{0}) {
            auto pause = sleepUntil(loop->monotonicNow() + phase.pause, OnCancel::ignore);
            co_await pause;
        }
    }
}

} // namespace barlo

#pragma once

#include "moving/MovingLibrary.h"

#include "platform/Geometry.h"
#include "platform/Logger.h"
#include "platform/QuartzEvents.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/core/WeakPtr.h"

#include <cstdint>

namespace barlo {

// The gesture a user makes to rearrange status items: ⌘ held, a press on the
// item, a drag to the target and a release. Each phase is followed by a pause
// the system needs to pick it up.
struct CommandDrag {
    static constexpr std::uint16_t commandKey = 55;
    static constexpr int steps = 20;
    // After pressing ⌘, and after releasing the button.
    static constexpr Duration keyPause = seconds(0.08);
    // After moving onto the item, after pressing, and after the last step.
    static constexpr Duration phasePause = seconds(0.12);
    // From posting one step to posting the next.
    static constexpr Duration stepPause = seconds(0.02);
};

// Drags the item from the centre of `frame` to `targetX` at the same height,
// ⌘ held, and returns once ⌘ is released (accessibility space). The pauses
// run their full length even when the task is cancelled, so the button and
// the key are always released; only the end of the events' owner (Barlo
// quitting) cuts the gesture short. Logs to the "drag" category.
Task<> commandDrag(WeakPtr<QuartzEvents> events, RunLoop* loop, Logger log, Rect frame, double targetX);

} // namespace barlo

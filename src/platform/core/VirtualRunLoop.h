#pragma once

#include "platform/core/ScheduledRunLoop.h"

namespace barlo {

// The run loop of the tests and of scripts: time moves only when told to.
// Fast-forwarding runs everything that falls due, in deadline order, with
// equal deadlines in the order they were posted.
class VirtualRunLoop final : public ScheduledRunLoop {
public:
    // The wall clock starts at `wallAtStart`; both boot clocks start at zero.
    explicit VirtualRunLoop(WallInstant wallAtStart = defaultWallStart());

    // Runs what is due, jumps to the next deadline, and so on, until `duration` has passed.
    void fastForwardBy(Duration duration);
    // Runs everything that is due now, and what that posts for now; time stands still.
    void runUntilIdle();

    // A blocking pause: the clocks move on, nothing runs until the current job returns.
    void blockFor(Duration duration) override;

    // Monday 7 December 2026, 09:00 UTC.
    static WallInstant defaultWallStart();

protected:
    Duration elapsed() const override { return now_; }

private:
    Duration now_{0};
};

} // namespace barlo

/*
 * Keeps time as a counter that moves only through fastForwardBy and blockFor, and runs jobs only
 * inside runDueJobs calls, never from blockFor.
 */
#include "platform/core/VirtualRunLoop.h"

#include <algorithm>

namespace barlo {

VirtualRunLoop::VirtualRunLoop(WallInstant wallAtStart) : ScheduledRunLoop(wallAtStart) {}

WallInstant VirtualRunLoop::defaultWallStart() {
    using namespace std::chrono;
    return sys_days{year{2026} / December / 7} + hours{9};
}

void VirtualRunLoop::fastForwardBy(Duration duration) {
    const Duration target = now_ + duration;
    runDueJobs();
    for (auto next = nextDeadline(); next && next->time_since_epoch() <= target; next = nextDeadline()) {
        // The next deadline is read again on each pass, so jobs posted by earlier jobs that fall
        // within the target also run; max keeps time from going back when a deadline is already
        // past.
        now_ = std::max(now_, next->time_since_epoch());
        runDueJobs();
    }
    now_ = std::max(now_, target);
    runDueJobs();
}

void VirtualRunLoop::runUntilIdle() { runDueJobs(); }

void VirtualRunLoop::blockFor(Duration duration) { now_ += duration; }

} // namespace barlo

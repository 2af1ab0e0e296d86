/*
 * Drives the machine into sleep and out of it through the run loop, posting will-sleep and
 * did-wake workspace notifications around the change. `fallingAsleep_` holds the queued job
 * between a `sleep` and the moment the machine actually sleeps.
 */
#include "platform/sim/system/SimSystemSleep.h"

#include "platform/sim/processes/SimWorkspaceNotifications.h"

#include <utility>

namespace barlo::sim {

void SimSystemSleep::sleep() {
    if (isAsleep() || fallingAsleep_) {
        return;
    }
    // Posted before the falling-asleep job is queued, so jobs that observers post while handling
    // it run first.
    notifications_.post({.name = WorkspaceNotificationName::willSleep});
    // The job clears its own id before sleeping the machine, so `wake` afterwards takes the asleep
    // path rather than cancelling.
    fallingAsleep_ = loop_.post([this] {
        fallingAsleep_.reset();
        loop_.sleepMachine();
        changed_.emit();
    });
}

void SimSystemSleep::wake() {
    if (fallingAsleep_) {
        // Cancels the queued job and clears its id. Execution then falls through to wake and post
        // did-wake, pairing the will-sleep already sent.
        loop_.cancel(*std::exchange(fallingAsleep_, std::nullopt));
    } else if (!isAsleep()) {
        return;
    }
    loop_.wakeMachine();
    notifications_.post({.name = WorkspaceNotificationName::didWake});
    changed_.emit();
}

} // namespace barlo::sim

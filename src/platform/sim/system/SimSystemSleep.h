#pragma once

#include "platform/core/ScheduledRunLoop.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"

#include <optional>

namespace barlo::sim {

class SimWorkspaceNotifications;

// The machine going to sleep and waking, as the apps see it.
//
// - `sleep` posts the will-sleep notification, then the machine falls asleep
//   once the main loop has run what was due and what the observers posted
//   meanwhile: the system gives the apps that moment. Asleep, the monotonic
//   clock stands still and no job runs.
// - `wake` wakes the machine, then posts the did-wake notification; what
//   fell due during the sleep runs next, in deadline order.
// - A wake before the machine fell asleep calls the sleep off; did-wake is
//   still posted, so that every will-sleep is followed by a did-wake.
// - `sleep` while asleep or falling asleep, and `wake` while awake, do nothing.
// - `changed` is emitted after the machine falls asleep and after it wakes.
class SimSystemSleep {
public:
    SimSystemSleep(ScheduledRunLoop& loop, SimWorkspaceNotifications& notifications)
        : loop_(loop), notifications_(notifications) {}

    void sleep();
    void wake();
    bool isAsleep() const { return loop_.isMachineAsleep(); }
    const Signal<>& changed() const { return changed_; }

private:
    ScheduledRunLoop& loop_;
    SimWorkspaceNotifications& notifications_;
    std::optional<TimerId> fallingAsleep_;
    Signal<> changed_;
};

} // namespace barlo::sim

#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/core/Time.h"

namespace barlo {

// How often the overflow watch looks: fast for a burst after each start,
// slowly afterwards.
struct OverflowWatchCadence {
    static constexpr Duration burstLength = seconds(2);
    static constexpr Duration burstInterval = seconds(0.1);
    // The system may let this one slip by up to half a second; our run loop
    // keeps it exactly.
    static constexpr Duration slowInterval = seconds(2);

    // Until this instant the watch polls fast.
    MonotonicInstant burstEnds;

    bool inBurst(MonotonicInstant now) const { return now < burstEnds; }
    Duration interval(MonotonicInstant now) const { return inBurst(now) ? burstInterval : slowInterval; }
};

} // namespace barlo

#pragma once

#include <chrono>
#include <cstdint>

namespace barlo {

using Duration = std::chrono::nanoseconds;

// Far longer than any wait Barlo makes, and far enough from the limit of the
// clocks' counts that no instant plus it overflows.
inline constexpr Duration longestDuration = std::chrono::hours(24 * 365 * 100);

// Seconds (0.25, a stored delay) turned into a Duration. A value beyond
// longestDuration, infinity included, saturates there, and not-a-number is
// zero: converting them as they are is undefined.
constexpr Duration seconds(double value) {
    constexpr double limit = std::chrono::duration<double>(longestDuration).count();
    if (value != value) {
        return Duration::zero();
    }
    if (value >= limit) {
        return longestDuration;
    }
    if (value <= -limit) {
        return -longestDuration;
    }
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(value));
}

constexpr double toSeconds(Duration value) { return std::chrono::duration<double>(value).count(); }

// Time since boot that stands still while the machine sleeps.
struct MonotonicClock {
    using rep = Duration::rep;
    using period = Duration::period;
    using duration = Duration;
    using time_point = std::chrono::time_point<MonotonicClock>;
    static constexpr bool is_steady = true;
};

// Time since boot that keeps counting while the machine sleeps.
struct ContinuousClock {
    using rep = Duration::rep;
    using period = Duration::period;
    using duration = Duration;
    using time_point = std::chrono::time_point<ContinuousClock>;
    static constexpr bool is_steady = true;
};

using MonotonicInstant = MonotonicClock::time_point;
using ContinuousInstant = ContinuousClock::time_point;
using WallInstant = std::chrono::system_clock::time_point;

enum class ClockKind { monotonic, continuous };

} // namespace barlo

#pragma once

#include <chrono>
#include <cstdint>

namespace barlo {

using Duration = std::chrono::nanoseconds;

// Seconds as the Parts write them (0.25, 0.41) turned into a Duration.
constexpr Duration seconds(double value) {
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

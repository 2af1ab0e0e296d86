/*
 * Decides when a reading crosses into low charge on battery power, and uses armed so that each
 * descent fires only once.
 */
#include "triggers/BatteryTrigger.h"

#include <utility>

namespace barlo {

namespace {

bool isLow(const BatteryReading& reading, std::int64_t threshold) {
    return reading.onBattery && reading.percent < threshold;
}

} // namespace

BatteryTrigger BatteryTrigger::create(std::int64_t threshold, const std::optional<BatteryReading>& reading) {
    return {.threshold = threshold, .armed = reading && !isLow(*reading, threshold)};
}

bool BatteryTrigger::update(const BatteryReading& reading) {
    if (isLow(reading, threshold)) {
        // Returns whether the trigger was armed and disarms it, so only the first low reading
        // after arming is an event.
        return std::exchange(armed, false);
    }
    armed = true;
    return false;
}

} // namespace barlo

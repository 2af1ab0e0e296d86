#pragma once

#include "triggers/TriggersLibrary.h"

#include "triggers/BatteryReading.h"

#include <cstdint>
#include <optional>

namespace barlo {

// Tells when the battery, running the machine, first drops below the
// threshold: one event per descent. Back at the threshold or on external
// power it arms again.
struct BatteryTrigger {
    std::int64_t threshold = 0;
    bool armed = false;

    // Unarmed when there is no reading or the machine already runs on
    // battery below the threshold, so that turning the feature on then does
    // not fire at once.
    static BatteryTrigger create(std::int64_t threshold, const std::optional<BatteryReading>& reading);

    // True when this reading is an event.
    bool update(const BatteryReading& reading);

    bool operator==(const BatteryTrigger&) const = default;
};

} // namespace barlo

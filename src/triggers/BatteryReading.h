#pragma once

#include "triggers/TriggersLibrary.h"

#include "platform/Power.h"

#include <cstdint>
#include <optional>

namespace barlo {

// The internal battery's charge and whether the machine runs on it.
struct BatteryReading {
    std::int64_t percent = 0;
    bool onBattery = false;
    bool operator==(const BatteryReading&) const = default;
};

// The first internal battery that reports both capacities, its percentage
// rounded with halves away from zero; nothing when the read fails or no
// internal battery reports them.
std::optional<BatteryReading> readBattery(PowerSources& powerSources);

// Whether the machine has an internal battery at all.
bool hasInternalBattery(PowerSources& powerSources);

} // namespace barlo

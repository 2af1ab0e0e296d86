/*
 * Turns power-source descriptions into a BatteryReading. internalBatteries keeps only the copied
 * descriptions whose Type is InternalBattery. text and integer each look up a key of one value
 * type. readBattery takes the first internal battery whose capacities can be used.
 */
#include "triggers/BatteryReading.h"

#include <cmath>
#include <string>
#include <vector>

namespace barlo {

namespace {

std::optional<std::string> text(const PropertyDictionary& description, const std::string& key) {
    const auto found = description.find(key);
    // A key that is present but holds a value of another type counts as missing, the same as an
    // absent key.
    const std::string* value = found == description.end() ? nullptr : found->second.get<std::string>();
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::vector<PropertyDictionary> internalBatteries(PowerSources& powerSources) {
    std::vector<PropertyDictionary> batteries;
    auto descriptions = powerSources.copyPowerSourceDescriptions();
    if (!descriptions) {
        // A failed copy reads as no batteries at all, so both readBattery and hasInternalBattery
        // then report none.
        return batteries;
    }
    for (PropertyDictionary& description : *descriptions) {
        if (text(description, "Type") == "InternalBattery") {
            batteries.push_back(std::move(description));
        }
    }
    return batteries;
}

const std::int64_t* integer(const PropertyDictionary& description, const std::string& key) {
    const auto found = description.find(key);
    return found == description.end() ? nullptr : found->second.get<std::int64_t>();
}

} // namespace

std::optional<BatteryReading> readBattery(PowerSources& powerSources) {
    for (const PropertyDictionary& battery : internalBatteries(powerSources)) {
        const std::int64_t* current = integer(battery, "Current Capacity");
        const std::int64_t* maximum = integer(battery, "Max Capacity");
        // A zero or negative maximum is skipped instead of being divided by, and the loop moves on
        // to the next battery.
        if (!current || !maximum || *maximum <= 0) {
            continue;
        }
        // long double keeps 100 × current exact, so a half stays a half for llround.
        const long double percent = 100.0L * static_cast<long double>(*current) / static_cast<long double>(*maximum);
        // For example, 45 of 90 gives 50, and 1 of 8 gives 12.5, which llround turns into 13.
        return BatteryReading{.percent = std::llround(percent),
                              .onBattery = text(battery, "Power Source State") == "Battery Power"};
    }
    return std::nullopt;
}

bool hasInternalBattery(PowerSources& powerSources) { return !internalBatteries(powerSources).empty(); }

} // namespace barlo

/*
 * Serves the machine's power-source descriptions and change notifications, with knobs that make
 * reads fail or refuse new observers. Every change of descriptions, and every explicit update,
 * queues one emit on the loop.
 */
#include "platform/sim/system/SimPowerSources.h"

namespace barlo::sim {

std::optional<std::vector<PropertyDictionary>> SimPowerSources::copyPowerSourceDescriptions() {
    // A failed read leaves `descriptions_` untouched, so reads show the latest values again once
    // the knob is cleared.
    if (readsFail_) {
        return std::nullopt;
    }
    return descriptions_;
}

std::optional<Subscription> SimPowerSources::addChangeObserver(std::function<void()> observer) {
    if (observersRefused_) {
        return std::nullopt;
    }
    // Refusal blocks only new observers. Connections made before keep hearing.
    return changed_.connect(std::move(observer));
}

void SimPowerSources::setInternalBattery(const Battery& battery) {
    // Replaces every description with this single battery dictionary. With `onBattery` false, the
    // state reads "AC Power".
    setDescriptions({{
        {"Type", "InternalBattery"},
        {"Is Present", true},
        {"Current Capacity", battery.currentCapacity},
        {"Max Capacity", battery.maxCapacity},
        {"Power Source State", battery.onBattery ? "Battery Power" : "AC Power"},
    }});
}

void SimPowerSources::setDescriptions(std::vector<PropertyDictionary> descriptions) {
    descriptions_ = std::move(descriptions);
    postUpdate();
}

void SimPowerSources::postUpdate() {
    // Emitted from a queued job, so observers run on the main loop after the current job. Each
    // call queues its own emit, so two changes in a row notify twice.
    loop_.post([this] { changed_.emit(); });
}

} // namespace barlo::sim

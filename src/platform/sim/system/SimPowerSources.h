#pragma once

#include "platform/Power.h"
#include "platform/core/RunLoop.h"
#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

// The machine's power sources.
//
// - A new machine has none (a desktop Mac). `setInternalBattery` makes it one
//   internal battery, described with "Type" "InternalBattery", "Is Present",
//   "Current Capacity", "Max Capacity" and "Power Source State" ("AC Power"
//   or "Battery Power"); `setDescriptions` puts in any descriptions at all,
//   for sources the program must skip.
// - Every change SimMac makes (even one to the same values, as the system's
//   periodic updates are) notifies each observer once, on the main loop.
// - While reads fail (a knob) a read gives nothing; that is no change, but
//   the system's next periodic update (`postUpdate`) still notifies.
// - While observers are refused (a knob) adding one gives nothing, as when
//   the notification source cannot be created; those added before still hear.
class SimPowerSources final : public PowerSources {
public:
    struct Battery {
        int currentCapacity = 100;
        int maxCapacity = 100;
        bool onBattery = false;
    };

    explicit SimPowerSources(RunLoop& loop) : loop_(loop) {}

    std::optional<std::vector<PropertyDictionary>> copyPowerSourceDescriptions() override;
    std::optional<Subscription> addChangeObserver(std::function<void()> observer) override;

    void setInternalBattery(const Battery& battery);
    void setDescriptions(std::vector<PropertyDictionary> descriptions);
    void setReadsFail(bool fail) { readsFail_ = fail; }
    void setObserversRefused(bool refused) { observersRefused_ = refused; }
    // The system's periodic update: each observer hears once, whatever the values.
    void postUpdate();

private:
    RunLoop& loop_;
    std::vector<PropertyDictionary> descriptions_;
    bool readsFail_ = false;
    bool observersRefused_ = false;
    Signal<> changed_;
};

} // namespace barlo::sim

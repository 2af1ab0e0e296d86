#pragma once

#include "triggers/TriggersLibrary.h"

#include "platform/Power.h"
#include "platform/core/Signal.h"

#include <optional>

namespace barlo {

// Follows the power sources: `changed()` after every power-source
// notification, on the main thread, while started.
class BatteryMonitor {
public:
    explicit BatteryMonitor(PowerSources& powerSources) : powerSources_(powerSources) {}
    BatteryMonitor(const BatteryMonitor&) = delete;
    BatteryMonitor& operator=(const BatteryMonitor&) = delete;

    // Starting a started monitor changes nothing; when the system cannot
    // create the notification source the monitor stays stopped.
    void start();
    void stop() { source_.reset(); }
    bool isStarted() const { return source_.has_value(); }

    const Signal<>& changed() const { return changed_; }

private:
    PowerSources& powerSources_;
    std::optional<Subscription> source_;
    Signal<> changed_;
};

} // namespace barlo

#pragma once

#include "platform/PropertyValue.h"
#include "platform/core/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace barlo {

// IOKit power sources: one description dictionary per source, with the
// platform's keys ("Type" = "InternalBattery", "Current Capacity",
// "Max Capacity", "Power Source State" = "AC Power" | "Battery Power",
// "Is Present").
class PowerSources {
public:
    virtual ~PowerSources() = default;

    // IOPSCopyPowerSourcesInfo + List + GetPowerSourceDescription; nothing when the read fails.
    virtual std::optional<std::vector<PropertyDictionary>> copyPowerSourceDescriptions() = 0;
    // IOPSNotificationCreateRunLoopSource on the main run loop; nothing when
    // the source cannot be created.
    virtual std::optional<Subscription> addChangeObserver(std::function<void()> observer) = 0;
};

enum class NetworkPathStatus { satisfied, unsatisfied, requiresConnection };

// NWPathMonitor: reports the current path right after it starts, then every change.
class NetworkPathMonitor {
public:
    virtual ~NetworkPathMonitor() = default;
    virtual void start(std::function<void(NetworkPathStatus)> updateHandler) = 0;
    virtual void cancel() = 0;
};

class Network {
public:
    virtual ~Network() = default;
    virtual std::unique_ptr<NetworkPathMonitor> createPathMonitor() = 0;
};

} // namespace barlo

#pragma once

#include "triggers/TriggersLibrary.h"

#include "platform/Power.h"
#include "platform/core/Signal.h"
#include "platform/core/WeakPtr.h"

#include <cstdint>
#include <memory>

namespace barlo {

// Follows the system's network path: `changed(connected)` on the main
// thread for every path update of the current path monitor, the first one
// right after `start()`. Updates of a monitor stopped or replaced since are
// dropped.
class NetworkMonitor {
public:
    explicit NetworkMonitor(Network& network) : network_(network) {}
    ~NetworkMonitor() { stop(); }
    NetworkMonitor(const NetworkMonitor&) = delete;
    NetworkMonitor& operator=(const NetworkMonitor&) = delete;

    // Starting a started monitor changes nothing.
    void start();
    void stop();
    bool isStarted() const { return monitor_ != nullptr; }

    const Signal<bool>& changed() const { return changed_; }

private:
    void pathUpdated(std::uint64_t generation, NetworkPathStatus status);

    Network& network_;
    std::unique_ptr<NetworkPathMonitor> monitor_;
    // Counts every start and stop; an update carries the one it was started with.
    std::uint64_t generation_ = 0;
    Signal<bool> changed_;
    WeakPtrFactory<NetworkMonitor> weak_{this};
};

} // namespace barlo

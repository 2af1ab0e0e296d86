#pragma once

#include "platform/Power.h"
#include "platform/RunLoop.h"
#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

// The machine's network path: satisfied unless SimMac says otherwise. Each
// monitor (SimNetworkPathMonitor) reports the status right after it starts
// and then every change; setting the status it already has is no change.
class SimNetwork final : public Network {
public:
    explicit SimNetwork(RunLoop& loop) : loop_(loop) {}

    std::unique_ptr<NetworkPathMonitor> createPathMonitor() override;

    void setPathStatus(NetworkPathStatus status);
    NetworkPathStatus pathStatus() const { return status_; }
    // For the monitors: every change of the status, at once.
    Subscription observeChanges(std::function<void(NetworkPathStatus)> observer) const;

private:
    RunLoop& loop_;
    NetworkPathStatus status_ = NetworkPathStatus::satisfied;
    Signal<NetworkPathStatus> changed_;
};

} // namespace barlo::sim

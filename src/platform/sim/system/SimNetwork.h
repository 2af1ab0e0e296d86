#pragma once

#include "platform/Power.h"
#include "platform/core/Observable.h"
#include "platform/core/RunLoop.h"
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
    NetworkPathStatus pathStatus() const { return status_.get(); }
    const Observable<NetworkPathStatus>& observablePathStatus() const { return status_; }

private:
    RunLoop& loop_;
    Observable<NetworkPathStatus> status_{NetworkPathStatus::satisfied};
};

} // namespace barlo::sim

#pragma once

#include "platform/Power.h"
#include "platform/core/Observable.h"
#include "platform/core/RunLoop.h"
#include "platform/sim/SimMacOnly.h"

#include <memory>

namespace barlo::sim {

// One path monitor. `start` hands the current status to the update handler
// on the main loop (never inside `start`), then each change, each on the
// main loop in the order they happened. After `cancel`, or once the monitor
// is destroyed, nothing more is delivered, not even a change that happened
// before but had not been delivered yet. A monitor starts once: starting it
// again, or after cancelling, does nothing.
class SimNetworkPathMonitor final : public NetworkPathMonitor {
public:
    SimNetworkPathMonitor(RunLoop& loop, const Observable<NetworkPathStatus>& status) : loop_(loop), status_(status) {}
    ~SimNetworkPathMonitor() override;
    SimNetworkPathMonitor(const SimNetworkPathMonitor&) = delete;
    SimNetworkPathMonitor& operator=(const SimNetworkPathMonitor&) = delete;

    void start(std::function<void(NetworkPathStatus)> updateHandler) override;
    void cancel() override;

private:
    // Deliveries waiting on the loop hold it weakly: a destroyed monitor's never run.
    struct Delivery {
        std::function<void(NetworkPathStatus)> handler;
        bool cancelled = false;
    };

    void deliverLater(NetworkPathStatus status);

    RunLoop& loop_;
    const Observable<NetworkPathStatus>& status_;
    std::shared_ptr<Delivery> delivery_;
    Subscription changes_;
    bool used_ = false;
};

} // namespace barlo::sim

#pragma once

#include "app/BarloProcess.h"
#include "platform/core/Observable.h"
#include "platform/core/Signal.h"
#include "platform/core/WeakPtr.h"
#include "platform/sim/processes/SimBarloProcess.h"

#include <cstdint>
#include <memory>

namespace barlo::sim {
class SimMac;
}

namespace barlo {

class MenuBarController;

// Barlo as one process on a simulated Mac: its services on the machine and
// the process object. The process goes before its services, and both must
// go before the machine.
class RunningBarlo {
public:
    RunningBarlo() = default;
    ~RunningBarlo() { quit(); }
    RunningBarlo(const RunningBarlo&) = delete;
    RunningBarlo& operator=(const RunningBarlo&) = delete;

    // Starts Barlo through its process entry as a new process, as the system
    // starts it; a running one quits first. A process that asks to terminate
    // ends on the next turn of the main loop.
    void launch(sim::SimMac& mac);
    // A new process holding only its single instances: its entry does not
    // run, for tests that start the parts they check themselves.
    void startWithoutEntry(sim::SimMac& mac);
    // Ends the running process, if any.
    void quit();

    // The running process and its services; null while none runs.
    BarloProcess* process() { return process_.get(); }
    sim::SimBarloProcess* services() { return services_.get(); }
    // The controller of a process started through its entry, from the end of
    // its launch, when start-up has made it, until the process quits; null
    // otherwise. Windows that show Barlo follow it across relaunches.
    const Observable<MenuBarController*>& controller() const { return controller_; }

private:
    void followTerminateRequests();

    std::unique_ptr<sim::SimBarloProcess> services_;
    std::unique_ptr<BarloProcess> process_;
    Observable<MenuBarController*> controller_{nullptr};
    Subscription finishedLaunching_;
    // Counts processes, so that a late request never ends a newer one.
    std::uint64_t launches_ = 0;
    Subscription terminateRequests_;
    WeakPtrFactory<RunningBarlo> weak_{this};
};

} // namespace barlo

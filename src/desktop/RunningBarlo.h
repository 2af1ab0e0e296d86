#pragma once

#include "app/BarloProcess.h"
#include "platform/sim/SimBarloProcess.h"

#include <memory>

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// Barlo as one process on a simulated Mac: its services on the machine and
// the process object its entry made. Both must go before the machine.
class RunningBarlo {
public:
    // Starts Barlo through its process entry as a new process; a running one quits first.
    void launch(sim::SimMac& mac);
    // Ends the running process, if any.
    void quit();

    // The running process; null while none runs.
    BarloProcess* process() { return process_.get(); }

private:
    std::unique_ptr<sim::SimBarloProcess> services_;
    std::unique_ptr<BarloProcess> process_;
};

} // namespace barlo::desktop

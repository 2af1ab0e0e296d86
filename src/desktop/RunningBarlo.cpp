/*
 * Launches and quits Barlo on a simulated machine, resetting the process before the services its
 * entry point was given.
 */
#include "desktop/RunningBarlo.h"

#include "app/BarloMain.h"
#include "platform/sim/SimMac.h"

namespace barlo::desktop {

void RunningBarlo::launch(sim::SimMac& mac) {
    quit();
    services_ = mac.launchBarlo();
    process_ = barloMain(services_->platform());
}

void RunningBarlo::quit() {
    process_.reset();
    services_.reset();
}

} // namespace barlo::desktop

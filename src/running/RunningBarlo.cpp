#include "running/RunningBarlo.h"

#include "app/BarloMain.h"
#include "platform/sim/SimMac.h"

namespace barlo {

void RunningBarlo::launch(sim::SimMac& mac) {
    quit();
    services_ = mac.launchBarlo();
    process_ = barloMain(services_->platform());
}

void RunningBarlo::startWithoutEntry(sim::SimMac& mac) {
    quit();
    services_ = mac.launchBarlo();
    process_ = std::make_unique<BarloProcess>(services_->platform());
}

void RunningBarlo::quit() {
    process_.reset();
    services_.reset();
}

} // namespace barlo

#include "running/RunningBarlo.h"

#include "app/AppDelegate.h"
#include "app/BarloMain.h"
#include "platform/sim/SimMac.h"

namespace barlo {

void RunningBarlo::launch(sim::SimMac& mac) {
    quit();
    services_ = mac.launchBarlo();
    process_ = barloMain(services_->platform());
    finishedLaunching_ = services_->application().finishedLaunching().connect(
        [this] { controller_.set(process_->appDelegate().menuBarController()); });
}

void RunningBarlo::startWithoutEntry(sim::SimMac& mac) {
    quit();
    services_ = mac.launchBarlo();
    process_ = std::make_unique<BarloProcess>(services_->platform());
}

void RunningBarlo::quit() {
    finishedLaunching_.reset();
    // Before the process goes: whoever follows the controller lets go of it.
    controller_.set(nullptr);
    process_.reset();
    services_.reset();
}

} // namespace barlo

#include "running/RunningBarlo.h"

#include "app/AppDelegate.h"
#include "app/BarloMain.h"
#include "platform/sim/SimMac.h"

namespace barlo {

void RunningBarlo::launch(sim::SimMac& mac) {
    quit();
    services_ = mac.launchBarlo();
    followTerminateRequests();
    process_ = barloMain(services_->platform());
    finishedLaunching_ = services_->application().finishedLaunching().connect(
        [this] { controller_.set(process_->appDelegate().menuBarController()); });
}

void RunningBarlo::startWithoutEntry(sim::SimMac& mac) {
    quit();
    services_ = mac.launchBarlo();
    followTerminateRequests();
    process_ = std::make_unique<BarloProcess>(services_->platform());
}

void RunningBarlo::quit() {
    terminateRequests_.reset();
    finishedLaunching_.reset();
    // Before the process goes: whoever follows the controller lets go of it.
    controller_.set(nullptr);
    process_.reset();
    services_.reset();
}

// Not inside the request: the code that asked is still on the stack.
void RunningBarlo::followTerminateRequests() {
    const std::uint64_t launch = ++launches_;
    RunLoop& loop = services_->platform().runLoop;
    terminateRequests_ = services_->application().terminateRequested().connect([this, launch, &loop] {
        loop.post([self = weak_.getWeakPtr(), launch] {
            if (self && self->launches_ == launch && self->process_) {
                self->quit();
            }
        });
    });
}

} // namespace barlo

#pragma once

#include "hiding/MenuBarController.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/SimMac.h"
#include "running/RunningBarlo.h"
#include "support/CollapseSettles.h"
#include "support/TemporaryHome.h"

#include <memory>

namespace barlo {

// Barlo started through its process entry on a simulated Mac on virtual
// time, trusted, its first collapse settled.
class LaunchedBarlo {
public:
    template <class Preset>
    explicit LaunchedBarlo(Preset install) {
        install(*mac_);
        mac_->accessibility().setTrusted(true);
        running_.launch(*mac_);
        loop().fastForwardBy(testing::untilCollapseSettles());
    }
    ~LaunchedBarlo() { running_.quit(); }
    LaunchedBarlo(const LaunchedBarlo&) = delete;
    LaunchedBarlo& operator=(const LaunchedBarlo&) = delete;

    sim::SimMac& mac() { return *mac_; }
    VirtualRunLoop& loop() { return *mac_->virtualRunLoop(); }
    Platform& platform() { return running_.services()->platform(); }
    Preferences& preferences() { return running_.process()->preferences(); }
    // Null when start-up made none.
    MenuBarController* controller() { return running_.controller().get(); }

private:
    testing::TemporaryHome home_;
    std::unique_ptr<sim::SimMac> mac_ = sim::SimMac::onVirtualTime(home_.path());
    RunningBarlo running_;
};

} // namespace barlo

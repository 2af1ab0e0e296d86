#pragma once

#include "app/BarloProcess.h"
#include "hiding/MenuBarController.h"
#include "hiding/views/DividerGlyphView.h"
#include "notices/views/ToastViews.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/SimMac.h"
#include "running/RunningBarlo.h"
#include "support/CollapseSettles.h"
#include "support/TemporaryHome.h"

#include <memory>

namespace barlo {

// Barlo's process started without its entry on a simulated Mac on virtual
// time, trusted; the benchmark makes the controller, on the platform it
// chooses (one that counts what Barlo asks, say).
class StartedBarlo {
public:
    template <class Preset>
    explicit StartedBarlo(Preset install) {
        install(*mac_);
        mac_->accessibility().setTrusted(true);
        running_.startWithoutEntry(*mac_);
    }
    ~StartedBarlo() {
        controller_.reset();
        running_.quit();
    }
    StartedBarlo(const StartedBarlo&) = delete;
    StartedBarlo& operator=(const StartedBarlo&) = delete;

    // The controller on `platform`, which outlives this, its first collapse settled.
    MenuBarController& startController(Platform& platform) {
        BarloProcess& process = *running_.process();
        controller_ = std::make_unique<MenuBarController>(
            platform, process.preferences(), process.featureTips(), process.ownApplicationElement(),
            process.itemArrangementStore(), std::make_unique<DividerGlyphView>(loop()), std::make_unique<ToastViews>());
        loop().fastForwardBy(testing::untilCollapseSettles());
        return *controller_;
    }

    sim::SimMac& mac() { return *mac_; }
    VirtualRunLoop& loop() { return *mac_->virtualRunLoop(); }
    // The process's own platform.
    Platform& platform() { return running_.services()->platform(); }
    Preferences& preferences() { return running_.process()->preferences(); }
    pid_t processIdentifier() { return running_.services()->application().processIdentifier(); }
    MenuBarController& controller() { return *controller_; }

private:
    testing::TemporaryHome home_;
    std::unique_ptr<sim::SimMac> mac_ = sim::SimMac::onVirtualTime(home_.path());
    RunningBarlo running_;
    std::unique_ptr<MenuBarController> controller_;
};

} // namespace barlo

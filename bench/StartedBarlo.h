#pragma once

#include "TrustedMac.h"
#include "app/BarloProcess.h"
#include "hiding/MenuBarController.h"
#include "hiding/views/DividerGlyphView.h"
#include "notices/views/ToastViews.h"
#include "support/CollapseSettles.h"

#include <memory>

namespace barlo {

// Barlo's process started without its entry; the benchmark makes the
// controller, on the platform it chooses (one that counts what Barlo asks,
// say).
class StartedBarlo : public TrustedMac {
public:
    template <class Preset>
    explicit StartedBarlo(Preset install) : TrustedMac(install) {
        running_.startWithoutEntry(*mac_);
    }
    ~StartedBarlo() {
        controller_.reset();
        running_.quit();
    }

    // The controller on `platform`, which outlives this, its first collapse settled.
    MenuBarController& startController(Platform& platform) {
        BarloProcess& process = *running_.process();
        controller_ = std::make_unique<MenuBarController>(
            platform, process.preferences(), process.featureTips(), process.ownApplicationElement(),
            process.itemArrangementStore(), std::make_unique<DividerGlyphView>(loop()), std::make_unique<ToastViews>());
        loop().fastForwardBy(testing::untilCollapseSettles());
        return *controller_;
    }

    pid_t processIdentifier() { return running_.services()->application().processIdentifier(); }
    MenuBarController& controller() { return *controller_; }

private:
    std::unique_ptr<MenuBarController> controller_;
};

} // namespace barlo

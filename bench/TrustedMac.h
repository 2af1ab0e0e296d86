#pragma once

#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/SimMac.h"
#include "running/RunningBarlo.h"
#include "support/TemporaryHome.h"

#include <memory>

namespace barlo {

// A simulated Mac on virtual time in a home of its own, with its preset
// installed and Barlo trusted: what a benchmark starts Barlo on, through its
// entry (LaunchedBarlo) or without it (StartedBarlo).
class TrustedMac {
public:
    TrustedMac(const TrustedMac&) = delete;
    TrustedMac& operator=(const TrustedMac&) = delete;

    sim::SimMac& mac() { return *mac_; }
    VirtualRunLoop& loop() { return *mac_->virtualRunLoop(); }
    // The process's own platform.
    Platform& platform() { return running_.services()->platform(); }
    Preferences& preferences() { return running_.process()->preferences(); }

protected:
    template <class Preset>
    explicit TrustedMac(Preset install) {
        install(*mac_);
        mac_->accessibility().setTrusted(true);
    }
    ~TrustedMac() = default;

    testing::TemporaryHome home_;
    std::unique_ptr<sim::SimMac> mac_ = sim::SimMac::onVirtualTime(home_.path());
    RunningBarlo running_;
};

} // namespace barlo

#pragma once

#include "app/BarloProcess.h"
#include "platform/sim/SimBarloProcess.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/VirtualRunLoop.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace barlo::testing {

// A simulated Mac on virtual time with a fresh home, and a Barlo process on it.
class SimMacFixture : public ::testing::Test {
protected:
    SimMacFixture() : mac(sim::SimMac::onVirtualTime(home.path())) { launchBarlo(); }

    // Starts Barlo as a new process on the same machine: fresh memory, same files.
    void launchBarlo() {
        barlo.reset();
        services.reset();
        services = mac->launchBarlo();
        barlo = std::make_unique<BarloProcess>(services->platform());
    }

    sim::VirtualRunLoop& loop() { return *mac->virtualRunLoop(); }

    TemporaryHome home;
    std::unique_ptr<sim::SimMac> mac;
    std::unique_ptr<sim::SimBarloProcess> services;
    std::unique_ptr<BarloProcess> barlo;
};

} // namespace barlo::testing

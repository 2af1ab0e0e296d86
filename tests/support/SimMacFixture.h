#pragma once

#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/SimMac.h"
#include "running/RunningBarlo.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace barlo::testing {

// A simulated Mac on virtual time with a fresh home, and a Barlo process on it.
class SimMacFixture : public ::testing::Test {
protected:
    SimMacFixture() : mac(sim::SimMac::onVirtualTime(home.path())) { launchBarlo(); }

    // Starts Barlo as a new process on the same machine: fresh memory, same files.
    void launchBarlo() { running.startWithoutEntry(*mac); }

    VirtualRunLoop& loop() { return *mac->virtualRunLoop(); }
    BarloProcess& barlo() { return *running.process(); }
    sim::SimBarloProcess& services() { return *running.services(); }

    TemporaryHome home;
    std::unique_ptr<sim::SimMac> mac;
    RunningBarlo running;
};

} // namespace barlo::testing

#pragma once

#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/SimMac.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace barlo::sim {

// A simulated Mac on virtual time with a fresh home and no Barlo process.
class MachineFixture : public ::testing::Test {
protected:
    VirtualRunLoop& loop() { return *mac->virtualRunLoop(); }

    testing::TemporaryHome home;
    std::unique_ptr<SimMac> mac = SimMac::onVirtualTime(home.path());
};

} // namespace barlo::sim

/*
 * Tests the simulated network path monitor. A monitor reports the current status on the main loop
 * after start, then one update for each change of status. Repeating a status reports nothing.
 * Cancelling drops even updates that were already queued. Destroying the monitor delivers nothing,
 * and start only takes effect once, never after cancel.
 */
#include "MachineFixture.h"

#include <vector>

namespace barlo::sim {
namespace {

using Status = NetworkPathStatus;

class NetworkPathMonitorTest : public MachineFixture {
protected:
    // The monitor is returned so each test controls when it is cancelled or destroyed. Its updates
    // are collected in `updates`.
    std::unique_ptr<NetworkPathMonitor> startMonitor() {
        auto monitor = mac->network().createPathMonitor();
        monitor->start([this](Status status) { updates.push_back(status); });
        return monitor;
    }

    std::vector<Status> updates;
};

TEST_F(NetworkPathMonitorTest, ReportsTheCurrentStatusAfterStartThenEachChange) {
    mac->network().setPathStatus(Status::unsatisfied);
    const auto monitor = startMonitor();
    EXPECT_TRUE(updates.empty()) << "reported inside start";
    loop().runUntilIdle();
    EXPECT_EQ(updates, std::vector{Status::unsatisfied});

    // Setting satisfied twice gives only one update. None of the three arrive until the loop runs.
    mac->network().setPathStatus(Status::satisfied);
    mac->network().setPathStatus(Status::satisfied);
    mac->network().setPathStatus(Status::requiresConnection);
    EXPECT_EQ(updates.size(), 1U);
    loop().runUntilIdle();
    EXPECT_EQ(updates, (std::vector{Status::unsatisfied, Status::satisfied, Status::requiresConnection}));
}

// The single update is the initial status reported after start. The unsatisfied change was queued
// before cancel and is dropped.
TEST_F(NetworkPathMonitorTest, NothingArrivesAfterCancelNotEvenAChangeBeforeIt) {
    const auto monitor = startMonitor();
    loop().runUntilIdle();
    mac->network().setPathStatus(Status::unsatisfied);
    monitor->cancel();
    mac->network().setPathStatus(Status::satisfied);
    loop().runUntilIdle();
    EXPECT_EQ(updates, std::vector{Status::satisfied});
}

TEST_F(NetworkPathMonitorTest, DestroyedMonitorDeliversNothing) {
    auto monitor = startMonitor();
    monitor.reset();
    loop().runUntilIdle();
    EXPECT_TRUE(updates.empty());
}

// A second start on a running monitor is ignored, and starting a cancelled monitor delivers
// nothing.
TEST_F(NetworkPathMonitorTest, MonitorStartsOnlyOnce) {
    auto monitor = startMonitor();
    monitor->start([this](Status status) { updates.push_back(status); });
    loop().runUntilIdle();
    EXPECT_EQ(updates.size(), 1U);

    auto cancelled = mac->network().createPathMonitor();
    cancelled->cancel();
    cancelled->start([this](Status status) { updates.push_back(status); });
    loop().runUntilIdle();
    EXPECT_EQ(updates.size(), 1U);
}

} // namespace
} // namespace barlo::sim

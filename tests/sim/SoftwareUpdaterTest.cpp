/*
 * Checks that the simulated updater records, machine-wide and in order, each start argument and
 * each check. It also checks that the automatic-check flag set in one launch is what the next
 * launch reads.
 */
#include "MachineFixture.h"

#include "platform/sim/processes/SimBarloProcess.h"

namespace barlo::sim {
namespace {

using SoftwareUpdaterTest = MachineFixture;

TEST_F(SoftwareUpdaterTest, RecordsEachStartAndCheckAndKeepsTheAutomaticFlagAcrossLaunches) {
    // This throwaway launch only reads the default and calls no start, so starts() holds just the
    // two calls below.
    EXPECT_FALSE(mac->launchBarlo()->platform().updater.automaticallyChecksForUpdates());

    auto first = mac->launchBarlo();
    first->platform().updater.start(true);
    first->platform().updater.checkForUpdates();
    first->platform().updater.setAutomaticallyChecksForUpdates(true);
    first.reset();

    auto second = mac->launchBarlo();
    EXPECT_TRUE(second->platform().updater.automaticallyChecksForUpdates());
    second->platform().updater.start(false);
    EXPECT_EQ(mac->softwareUpdater().starts(), (std::vector<bool>{true, false}));
    EXPECT_EQ(mac->softwareUpdater().checks(), 1);
}

} // namespace
} // namespace barlo::sim

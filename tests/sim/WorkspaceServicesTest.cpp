/*
 * Tests Barlo's workspace service against the simulated Mac in three ways: file viewer reveals are
 * recorded one by one, the reduce-motion flag follows the machine setting, and sleep and wake
 * notifications reach every running Barlo process. Each test drives the machine through `mac` and
 * reads the result through a launched process's `platform().workspace`.
 */
#include "MachineFixture.h"

#include "platform/sim/processes/SimBarloProcess.h"

#include <filesystem>
#include <vector>

namespace barlo::sim {
namespace {

using WorkspaceServicesTest = MachineFixture;

TEST_F(WorkspaceServicesTest, FileViewerRecordsEachRevealInOrder) {
    const auto barlo = mac->launchBarlo();
    const auto report = *mac->files().desktopDirectory() / "Barlo Diagnostics.txt";
    const auto other = home.path() / "other.txt";
    int changes = 0;
    // `changes` counts each emission of the viewer's changed signal, so the two reveals below
    // should give exactly 2.
    const Subscription changed = mac->fileViewer().changed().connect([&] { ++changes; });
    barlo->platform().workspace.activateFileViewerSelecting({report});
    barlo->platform().workspace.activateFileViewerSelecting({report, other});

    // Each reveal is its own entry, kept in call order and not merged: first `{report}`, then
    // `{report, other}`.
    EXPECT_EQ(mac->fileViewer().selections(), (std::vector<SimFileViewer::Selection>{{report}, {report, other}}));
    EXPECT_EQ(changes, 2);
}

TEST_F(WorkspaceServicesTest, ReduceMotionIsOffUntilTheUserTurnsItOn) {
    const auto barlo = mac->launchBarlo();
    EXPECT_FALSE(barlo->platform().workspace.accessibilityDisplayShouldReduceMotion());
    mac->setReduceMotion(true);
    EXPECT_TRUE(barlo->platform().workspace.accessibilityDisplayShouldReduceMotion());
}

TEST_F(WorkspaceServicesTest, SleepAndWakeReachEveryBarloProcess) {
    const auto first = mac->launchBarlo();
    const auto second = mac->launchBarlo();
    std::vector<std::string> seen;
    std::vector<Subscription> observers;
    // Two processes each observe both names, which makes four observers, so each notification
    // should land in `seen` twice.
    for (auto* process : {first.get(), second.get()}) {
        for (const auto& name : {WorkspaceNotificationName::willSleep, WorkspaceNotificationName::didWake}) {
            observers.push_back(process->platform().workspace.addObserver(
                name, [&seen](const WorkspaceNotification& notification) { seen.push_back(notification.name); }));
        }
    }

    mac->sleep();
    // The loop is drained between sleep and wake, which lets the expectation require both
    // willSleep entries before either didWake.
    loop().runUntilIdle();
    mac->wake();
    const auto& willSleep = WorkspaceNotificationName::willSleep;
    const auto& didWake = WorkspaceNotificationName::didWake;
    EXPECT_EQ(seen, (std::vector<std::string>{willSleep, willSleep, didWake, didWake}));
}

} // namespace
} // namespace barlo::sim

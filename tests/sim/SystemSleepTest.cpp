/*
 * Checks how the simulated machine's sleep and wake affect the loop's clocks, posted jobs and the
 * willSleep and didWake notifications. The fixture records each notification along with the loop's
 * asleep flag and both clocks at delivery. Tests then compare ordering and what each clock did
 * across sleep: the monotonic clock stops while asleep, the continuous one keeps running.
 */
#include "MachineFixture.h"

#include <string>
#include <vector>

namespace barlo::sim {
namespace {

class SystemSleepTest : public MachineFixture {
protected:
    // One delivered notification, with the loop's state at that moment.
    struct Seen {
        std::string name;
        bool machineAsleep;
        MonotonicInstant monotonic;
        ContinuousInstant continuous;
    };

    // Subscribes to both notifications before each test and keeps the subscriptions in observers.
    SystemSleepTest() {
        for (const auto& name : {WorkspaceNotificationName::willSleep, WorkspaceNotificationName::didWake}) {
            observers.push_back(
                mac->workspaceNotifications().addObserver(name, [this](const WorkspaceNotification& notification) {
                    seen.push_back(
                        {notification.name, loop().isMachineAsleep(), loop().monotonicNow(), loop().continuousNow()});
                }));
        }
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& entry : seen) {
            result.push_back(entry.name);
        }
        return result;
    }

    std::vector<Seen> seen;
    std::vector<Subscription> observers;
};

// The monotonic clock stays at before through the hour asleep and resumes from it, while the
// continuous clock gains the full 3600 seconds between the two notifications.
TEST_F(SystemSleepTest, WillSleepComesBeforeTheMonotonicClockStopsAndDidWakeAfterItRunsAgain) {
    loop().fastForwardBy(seconds(10));
    const MonotonicInstant before = loop().monotonicNow();

    mac->sleep();
    ASSERT_EQ(names(), std::vector<std::string>{WorkspaceNotificationName::willSleep});
    EXPECT_FALSE(seen[0].machineAsleep);
    loop().fastForwardBy(seconds(3600));
    EXPECT_TRUE(loop().isMachineAsleep());
    EXPECT_EQ(loop().monotonicNow(), before);

    mac->wake();
    ASSERT_EQ(names(),
              (std::vector<std::string>{WorkspaceNotificationName::willSleep, WorkspaceNotificationName::didWake}));
    EXPECT_FALSE(seen[1].machineAsleep);
    EXPECT_EQ(seen[1].monotonic, before);
    EXPECT_EQ(seen[1].continuous - seen[0].continuous, seconds(3600));
    loop().fastForwardBy(seconds(1));
    EXPECT_EQ(loop().monotonicNow(), before + seconds(1));
}

// A job posted from willSleep runs before the machine sleeps. One due a second later on the
// monotonic clock waits, because that clock stops, and runs one second after the wake.
TEST_F(SystemSleepTest, WhatTheWillSleepObserversPostRunsBeforeTheMachineSleeps) {
    std::vector<bool> ranAsleep;
    const Subscription observer =
        mac->workspaceNotifications().addObserver(WorkspaceNotificationName::willSleep, [&](const auto&) {
            loop().post([&] { ranAsleep.push_back(loop().isMachineAsleep()); });
            loop().postAt(loop().monotonicNow() + seconds(1), [&] { ranAsleep.push_back(loop().isMachineAsleep()); });
        });

    mac->sleep();
    loop().fastForwardBy(seconds(60));
    EXPECT_EQ(ranAsleep, std::vector<bool>{false}) << "the delayed job must wait for the wake";

    mac->wake();
    loop().fastForwardBy(seconds(1));
    EXPECT_EQ(ranAsleep, (std::vector<bool>{false, false}));
}

// Waking before the loop has run keeps the sleep from taking hold, yet both notifications still
// arrive and the monotonic clock keeps running.
TEST_F(SystemSleepTest, WakeBeforeTheMachineFellAsleepCallsTheSleepOff) {
    mac->sleep();
    mac->wake();
    loop().runUntilIdle();
    EXPECT_FALSE(loop().isMachineAsleep());
    EXPECT_EQ(names(),
              (std::vector<std::string>{WorkspaceNotificationName::willSleep, WorkspaceNotificationName::didWake}));
    const MonotonicInstant before = loop().monotonicNow();
    loop().fastForwardBy(seconds(5));
    EXPECT_EQ(loop().monotonicNow(), before + seconds(5));
}

// Redundant calls are ignored: the first wake, the second sleep, the sleep while asleep and the
// last wake post nothing, leaving one willSleep and one didWake.
TEST_F(SystemSleepTest, SleepingWhileAsleepAndWakingWhileAwakeDoNothing) {
    mac->wake();
    mac->sleep();
    mac->sleep();
    loop().runUntilIdle();
    mac->sleep();
    mac->wake();
    mac->wake();
    EXPECT_EQ(names(),
              (std::vector<std::string>{WorkspaceNotificationName::willSleep, WorkspaceNotificationName::didWake}));
}

} // namespace
} // namespace barlo::sim

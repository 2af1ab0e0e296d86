/*
 * Tests the debounced network trigger and the monitor that feeds it path statuses. NetworkTrigger
 * is driven directly with observe(), quiet() and evaluate() at chosen instants. The first
 * observation sets a baseline; a differing state sets a deadline settleTime later; evaluate()
 * reports that state once if it still differs at the deadline. The monitor tests check that the
 * current path is reported after start, that each change follows, and that updates from path
 * monitors it stopped or replaced are dropped.
 */
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/system/SimNetwork.h"
#include "triggers/NetworkMonitor.h"
#include "triggers/NetworkTrigger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace barlo::testing {
namespace {

// Instants counted from boot, so the times in the tests read as plain seconds.
ContinuousInstant at(double secondsSinceBoot) { return ContinuousInstant{} + seconds(secondsSinceBoot); }

constexpr bool connected = true;
constexpr bool disconnected = false;

// The deadlines show settleTime is 3 s: the change at 200 is due at 203, so 202.9 reports nothing,
// 203 reports disconnected, and 204 reports nothing again.
TEST(NetworkTrigger, AChangeThatLastsTheSettleTimeIsReportedOnceAndSoIsItsReturn) {
    NetworkTrigger trigger;
    trigger.observe(connected, at(100));
    EXPECT_EQ(trigger.nextDeadline(), std::nullopt) << "the first update is the baseline";

    trigger.observe(disconnected, at(200));
    EXPECT_EQ(trigger.nextDeadline(), at(200) + NetworkTrigger::settleTime);
    EXPECT_EQ(trigger.evaluate(at(202.9)), std::nullopt);
    EXPECT_EQ(trigger.evaluate(at(203)), disconnected);
    EXPECT_EQ(trigger.evaluate(at(204)), std::nullopt) << "reported once";
    EXPECT_EQ(trigger.nextDeadline(), std::nullopt);

    trigger.observe(connected, at(300));
    EXPECT_EQ(trigger.evaluate(at(303)), connected);
}

// Going back to the baseline at 202 clears the pending deadline; repeating the pending state at
// 206 keeps its deadline of 207.
TEST(NetworkTrigger, AChangeUndoneWithinTheSettleTimeIsNotReported) {
    NetworkTrigger trigger;
    trigger.observe(connected, at(100));
    trigger.observe(disconnected, at(200));
    trigger.observe(connected, at(202));
    EXPECT_EQ(trigger.nextDeadline(), std::nullopt);
    EXPECT_EQ(trigger.evaluate(at(203)), std::nullopt);

    trigger.observe(disconnected, at(204));
    EXPECT_EQ(trigger.nextDeadline(), at(207)) << "the settle time counts from the latest change";
    trigger.observe(disconnected, at(206));
    EXPECT_EQ(trigger.nextDeadline(), at(207)) << "the same state again is no change";
}

// Changes during the quiet period set no baseline and report nothing; the deadline is the period's
// end, where the state at that moment becomes the baseline without a report.
TEST(NetworkTrigger, TheQuietPeriodAbsorbsChangesAndEndsByTakingTheStateOfThatMomentAsNormal) {
    NetworkTrigger trigger;
    trigger.quiet(at(15));
    trigger.observe(connected, at(1));
    EXPECT_EQ(trigger.baseline, std::nullopt) << "no baseline before the quiet period ends";
    trigger.observe(disconnected, at(5));
    EXPECT_EQ(trigger.nextDeadline(), at(15));
    EXPECT_EQ(trigger.evaluate(at(14)), std::nullopt);

    EXPECT_EQ(trigger.evaluate(at(15)), std::nullopt);
    EXPECT_EQ(trigger.baseline, disconnected);
    EXPECT_EQ(trigger.nextDeadline(), std::nullopt);
    EXPECT_EQ(trigger.evaluate(at(30)), std::nullopt);
}

// An earlier end never shortens the period.
TEST(NetworkTrigger, AQuietPeriodIsOnlyEverExtended) {
    NetworkTrigger trigger;
    trigger.quiet(at(20));
    trigger.quiet(at(10));
    EXPECT_EQ(trigger.quietUntil, at(20));
    trigger.quiet(at(25));
    EXPECT_EQ(trigger.quietUntil, at(25));
}

// The wake's quiet period absorbs the change made during sleep, and the state at 110 matches the
// old baseline, so nothing is pending.
TEST(NetworkTrigger, AChangeAbsorbedByAQuietPeriodAfterAWakeIsNotReported) {
    NetworkTrigger trigger;
    trigger.observe(connected, at(0));
    trigger.observe(disconnected, at(100)); // during the sleep
    trigger.quiet(at(110));                 // woken at 95
    trigger.observe(connected, at(105));
    EXPECT_EQ(trigger.evaluate(at(110)), std::nullopt);
    EXPECT_EQ(trigger.nextDeadline(), std::nullopt);
}

class NetworkMonitorTest : public ::testing::Test {
protected:
    NetworkMonitorTest() {
        updates = monitor.changed().connect([this](bool isConnected) { reported.push_back(isConnected); });
    }

    VirtualRunLoop loop;
    sim::SimNetwork network{loop};
    NetworkMonitor monitor{network};
    std::vector<bool> reported;
    Subscription updates;
};

// Starting twice must still give one report per status: false for requiresConnection, then true
// for satisfied.
TEST_F(NetworkMonitorTest, ReportsTheCurrentPathAfterStartingThenEveryChange) {
    network.setPathStatus(NetworkPathStatus::requiresConnection);
    monitor.start();
    monitor.start();
    loop.runUntilIdle();
    network.setPathStatus(NetworkPathStatus::satisfied);
    loop.runUntilIdle();
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
}

// Path monitors whose handlers stay callable after cancel, as a real monitor's
// queue may still hold an update when it is cancelled.
class LateNetwork final : public Network {
public:
    std::unique_ptr<NetworkPathMonitor> createPathMonitor() override { return std::make_unique<Monitor>(handlers); }

    std::vector<std::function<void(NetworkPathStatus)>> handlers;

private:
    // Each started handler is added to the shared list, and cancel leaves it there, so the test
    // can still call it after stop.
    struct Monitor final : NetworkPathMonitor {
        explicit Monitor(std::vector<std::function<void(NetworkPathStatus)>>& all) : all_(all) {}
        void start(std::function<void(NetworkPathStatus)> handler) override { all_.push_back(std::move(handler)); }
        void cancel() override {}
        std::vector<std::function<void(NetworkPathStatus)>>& all_;
    };
};

// Handler 0 belongs to the first path monitor: its update after stop and its update after the
// second start are both dropped. Only the replacement's handler 1 counts, and requiresConnection
// reads as not connected.
TEST(NetworkMonitor, UpdatesOfAStoppedOrReplacedPathMonitorAreDropped) {
    LateNetwork network;
    NetworkMonitor monitor(network);
    std::vector<bool> reported;
    const Subscription updates = monitor.changed().connect([&](bool isConnected) { reported.push_back(isConnected); });

    monitor.start();
    network.handlers[0](NetworkPathStatus::satisfied);
    monitor.stop();
    network.handlers[0](NetworkPathStatus::unsatisfied);
    monitor.start();
    network.handlers[0](NetworkPathStatus::unsatisfied);
    network.handlers[1](NetworkPathStatus::requiresConnection);

    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace barlo::testing

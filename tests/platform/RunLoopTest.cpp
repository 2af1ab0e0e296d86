/*
 * Tests VirtualRunLoop, a simulated run loop with monotonic, continuous and wall clocks that
 * advance only through fastForwardBy and blockFor. Jobs run in deadline order, and in posting
 * order when deadlines are equal, whichever clock the deadline is on. Each runs with the clock set
 * to its own deadline. While the simulated machine sleeps, the monotonic clock stops, continuous
 * and wall time go on, and nothing runs; overdue jobs run at wake. The tests also cover cancelling
 * by TimerId, the describePendingTasks listing with each job's posting site, and
 * postFromAnyThread, whose jobs run only when the loop itself is driven.
 */
#include "platform/core/VirtualRunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::sim {
namespace {

using namespace std::chrono_literals;

// Awake, the monotonic and continuous clocks advance together from zero, so all jobs due at 2 s
// tie and run in posting order, b3 last.
TEST(VirtualRunLoop, RunsJobsInDeadlineOrderAndEqualDeadlinesInPostingOrder) {
    VirtualRunLoop loop;
    std::vector<std::string> ran;
    const auto at = [&](Duration when) { return loop.monotonicNow() + when; };
    loop.postAt(at(2s), [&] { ran.push_back("b1"); });
    loop.postAt(at(1s), [&] { ran.push_back("a"); });
    loop.postAt(at(2s), [&] { ran.push_back("b2"); });
    loop.postAt(loop.continuousNow() + 2s, [&] { ran.push_back("b3 continuous"); });
    loop.post([&] { ran.push_back("now"); });

    // At 1.5 s only the immediate job and the 1 s job are due.
    loop.fastForwardBy(1500ms);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "a"}));
    loop.fastForwardBy(500ms);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "a", "b1", "b2", "b3 continuous"}));
    EXPECT_EQ(loop.pendingTaskCount(), 0U);
}

// The job sees the clock at its own 300 ms deadline, while the loop still ends at the full 10 s.
TEST(VirtualRunLoop, JobRunsAtItsDeadlineNotAtTheEndOfTheFastForward) {
    VirtualRunLoop loop;
    MonotonicInstant ranAt{};
    const auto deadline = loop.monotonicNow() + 300ms;
    loop.postAt(deadline, [&] { ranAt = loop.monotonicNow(); });
    loop.fastForwardBy(10s);
    EXPECT_EQ(ranAt, deadline);
    EXPECT_EQ(loop.monotonicNow().time_since_epoch(), Duration{10s});
}

// Each nested post is due now, so all three levels run within a single runUntilIdle.
TEST(VirtualRunLoop, WorkPostedByAJobForNowRunsInTheSameTurn) {
    VirtualRunLoop loop;
    int depth = 0;
    loop.post([&] { loop.post([&] { loop.post([&] { depth = 3; }); }); });
    loop.runUntilIdle();
    EXPECT_EQ(depth, 3);
}

TEST(VirtualRunLoop, CancelledJobNeverRunsAndUnknownIdsAreIgnored) {
    VirtualRunLoop loop;
    bool ran = false;
    const TimerId id = loop.postAt(loop.monotonicNow() + 1s, [&] { ran = true; });
    // Cancelling the same id twice and an id never handed out are both ignored.
    loop.cancel(id);
    loop.cancel(id);
    loop.cancel(987654);
    loop.fastForwardBy(2s);
    EXPECT_FALSE(ran);
    EXPECT_EQ(loop.pendingTaskCount(), 0U);
}

// Worked clocks: 1 s awake, then 60 s asleep leaves monotonic at 1 s, continuous at 61 s and wall
// time 60 s later; after waking, 1 s more gives 2 s and 62 s.
TEST(VirtualRunLoop, MonotonicClockStopsWhileTheMachineSleepsAndContinuousKeepsCounting) {
    VirtualRunLoop loop;
    loop.fastForwardBy(1s);
    const auto wallBefore = loop.wallNow();
    loop.sleepMachine();
    loop.fastForwardBy(60s);
    EXPECT_EQ(loop.monotonicNow().time_since_epoch(), Duration{1s});
    EXPECT_EQ(loop.continuousNow().time_since_epoch(), Duration{61s});
    // Wall time has its own duration type, so 60 s is cast to it before comparing.
    EXPECT_EQ(loop.wallNow() - wallBefore, std::chrono::duration_cast<WallInstant::duration>(60s));
    loop.wakeMachine();
    loop.fastForwardBy(1s);
    EXPECT_EQ(loop.monotonicNow().time_since_epoch(), Duration{2s});
    EXPECT_EQ(loop.continuousNow().time_since_epoch(), Duration{62s});
}

// Deadlines are continuous 10 s, monotonic 5 s and continuous 3 s. After 1 s awake and 20 s
// asleep, continuous time is at 21 s and monotonic at 1 s, yet nothing ran while asleep.
TEST(VirtualRunLoop, NothingRunsWhileAsleepAndDueJobsRunAtWakeInDeadlineOrder) {
    VirtualRunLoop loop;
    std::vector<std::string> ran;
    loop.postAt(loop.continuousNow() + 10s, [&] { ran.push_back("continuous 10 s"); });
    loop.postAt(loop.monotonicNow() + 5s, [&] { ran.push_back("monotonic 5 s"); });
    loop.postAt(loop.continuousNow() + 3s, [&] { ran.push_back("continuous 3 s"); });
    loop.fastForwardBy(1s);
    loop.sleepMachine();
    loop.post([&] { ran.push_back("posted while asleep"); });
    loop.fastForwardBy(20s);
    EXPECT_TRUE(ran.empty());

    loop.wakeMachine();
    loop.runUntilIdle();
    // The monotonic job still needs 4 s of awake time; the continuous ones are overdue.
    EXPECT_EQ(ran, (std::vector<std::string>{"continuous 3 s", "continuous 10 s", "posted while asleep"}));
    // Monotonic time, at 1 s when the machine woke, reaches the 5 s deadline after 4 s more.
    loop.fastForwardBy(4s);
    EXPECT_EQ(ran.back(), "monotonic 5 s");
}

// blockFor moves the clock 60 ms inside a running job, past the 30 ms timer, but the timer runs
// only after that job returns; the clock ends at 60 ms.
TEST(VirtualRunLoop, BlockingPauseAdvancesTheClockWithoutRunningOtherJobs) {
    VirtualRunLoop loop;
    std::vector<std::string> ran;
    loop.postAt(loop.monotonicNow() + 30ms, [&] { ran.push_back("timer"); });
    loop.post([&] {
        ran.push_back("click down");
        loop.blockFor(60ms);
        ran.push_back("click up");
    });
    loop.runUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"click down", "click up", "timer"}));
    EXPECT_EQ(loop.monotonicNow().time_since_epoch(), Duration{60ms});
}

TEST(VirtualRunLoop, DescribesPendingJobsWithWherePosted) {
    VirtualRunLoop loop;
    loop.postAt(loop.monotonicNow() + 2s, [] {});
    // __LINE__ - 1 is the line of the postAt call above, which the description should name as the
    // posting site.
    const int line = __LINE__ - 1;
    loop.postAt(loop.continuousNow() + 250ms, [] {});
    const std::string description = loop.describePendingTasks();
    EXPECT_NE(description.find("in 0.250 s (continuous)"), std::string::npos) << description;
    EXPECT_NE(description.find("RunLoopTest.cpp:" + std::to_string(line)), std::string::npos) << description;
    // Jobs are listed soonest first, so the 250 ms continuous one comes before the 2 s one.
    EXPECT_LT(description.find("0.250 s"), description.find("2.000 s")) << description;
}

TEST(VirtualRunLoop, JobsFromOtherThreadsRunOnTheLoop) {
    VirtualRunLoop loop;
    bool ran = false;
    // The thread is joined before the check, yet the job has not run: it runs only when the loop
    // is driven on this thread.
    std::thread([&] { loop.postFromAnyThread([&] { ran = true; }); }).join();
    EXPECT_FALSE(ran);
    loop.runUntilIdle();
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace barlo::sim

// The real-time loop and the threaded executor, on real time and real
// threads. No timing is asserted beyond what causality guarantees; speed is
// measured in bench/.
#include "platform/core/DrainingBackgroundExecutor.h"
#include "platform/core/InBackground.h"
#include "platform/core/Sleep.h"
#include "platform/core/ThreadBackgroundExecutor.h"
#include "platform/qt/QtRunLoop.h"
#include "support/ReadThreeInParallel.h"
#include "support/RunUntil.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace barlo {
namespace {

using namespace std::chrono_literals;
using barlo::testing::runUntil;

// Jobs are posted in reverse order: a monotonic deadline 30 ms away, a continuous one 10 ms away,
// and an immediate one. They run as 1, 2, 3, so both clocks' deadlines share one ordering.
TEST(QtRunLoop, RunsTimersInDeadlineOrder) {
    QtRunLoop loop;
    std::vector<int> ran;
    loop.postAt(loop.monotonicNow() + 30ms, [&] { ran.push_back(3); });
    loop.postAt(loop.continuousNow() + 10ms, [&] { ran.push_back(2); });
    loop.post([&] { ran.push_back(1); });
    // runUntil keeps the real event loop going until the predicate holds.
    runUntil([&] { return ran.size() == 3; });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// While the machine is marked asleep, a posted job is held back; after wakeMachine it runs.
TEST(QtRunLoop, SleepingMachineHoldsJobsUntilWake) {
    QtRunLoop loop;
    bool ran = false;
    loop.sleepMachine();
    loop.post([&] { ran = true; });
    // The Qt event loop processes events for up to 50 ms, giving the held job every chance to run
    // wrongly.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(ran);
    loop.wakeMachine();
    runUntil([&] { return ran; });
}

// Same shape as the virtual fan-out test, but the read runs on real threads; the results and the
// resuming thread are reported through the pointers.
Task<> readInParallel(BackgroundExecutor* executor, std::optional<std::vector<int>>* out, std::thread::id* resumedOn) {
    auto read = inBackground(*executor, testing::readThreeInParallel);
    auto results = co_await read;
    *out = std::move(results);
    *resumedOn = std::this_thread::get_id();
}

// started is read before spawn, so at least the 250 ms the test expects for the slowest branch
// must have passed when the results arrive; no upper bound is checked.
TEST(ThreadBackgroundExecutor, FanOutResultComesBackOnTheMainThreadAfterTheSlowestBranch) {
    QtRunLoop loop;
    ThreadBackgroundExecutor executor(loop);
    std::optional<std::vector<int>> results;
    std::thread::id resumedOn;
    const auto started = loop.monotonicNow();
    auto handle = spawn(loop, readInParallel(&executor, &results, &resumedOn));
    runUntil([&] { return results.has_value(); });
    EXPECT_EQ(*results, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_GE(loop.monotonicNow() - started, Duration{250ms}) << "resumed before the slowest branch could finish";
}

// ran is atomic because job bodies run on worker threads; completed is a plain int because
// completions come back on the loop's thread.
TEST(ThreadBackgroundExecutor, ManyConcurrentJobsAllComplete) {
    QtRunLoop loop;
    ThreadBackgroundExecutor executor(loop);
    std::atomic<int> ran{0};
    int completed = 0;
    for (int job = 0; job < 64; ++job) {
        executor.submit(
            [&ran] {
                background::spend(1ms);
                ran.fetch_add(1);
            },
            [&completed] { ++completed; });
    }
    runUntil([&] { return completed == 64; });
    EXPECT_EQ(ran.load(), 64);
}

// cancel is posted, not called, so it runs on a later turn, after the spawned task has started and
// handed its read to the executor.
TEST(ThreadBackgroundExecutor, CancelledTaskIgnoresALateResult) {
    QtRunLoop loop;
    ThreadBackgroundExecutor executor(loop);
    std::optional<std::vector<int>> results;
    std::thread::id resumedOn;
    auto handle = spawn(loop, readInParallel(&executor, &results, &resumedOn));
    loop.post([&] { handle.cancel(); });
    bool settled = false;
    // Settling at 400 ms leaves room past the 250 ms read for a late result to arrive, and it must
    // be ignored.
    loop.postAt(loop.monotonicNow() + 400ms, [&] { settled = true; });
    runUntil([&] { return settled; });
    EXPECT_FALSE(results.has_value());
}

// A process that ends while its job still waits on a slow app: the job must
// be over before the process's services go, or it reads freed memory.
TEST(DrainingBackgroundExecutor, EndingWaitsForTheJobsStillRunning) {
    QtRunLoop loop;
    // The thread executor does the work; the draining executor wraps it and tracks the jobs
    // submitted through it.
    ThreadBackgroundExecutor machine(loop);
    std::atomic<int> finished{0};
    {
        DrainingBackgroundExecutor process(machine);
        for (int job = 0; job < 3; ++job) {
            process.submit(
                [&finished] {
                    background::spend(100ms);
                    finished.fetch_add(1);
                },
                [] {});
        }
    }
    EXPECT_EQ(finished.load(), 3);
}

TEST(DrainingBackgroundExecutor, CompletionsStillArriveOnTheMainLoop) {
    QtRunLoop loop;
    ThreadBackgroundExecutor machine(loop);
    DrainingBackgroundExecutor process(machine);
    std::thread::id completedOn;
    // The job body runs elsewhere, but the completion is expected on the test's main thread.
    process.submit([] { background::spend(1ms); }, [&] { completedOn = std::this_thread::get_id(); });
    // A default thread::id means the completion has not run yet.
    runUntil([&] { return completedOn != std::thread::id{}; });
    EXPECT_EQ(completedOn, std::this_thread::get_id());
}

} // namespace
} // namespace barlo

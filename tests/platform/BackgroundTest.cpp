/*
 * Tests the virtual background executor, which runs on a virtual run loop. A job runs its body at
 * once when it is submitted and adds up the simulated time it charges through background::spend
 * and background::fanOut. Its completion, or the coroutine awaiting it through inBackground, then
 * resumes on the loop once the loop's clock has advanced by that cost. Each test builds the loop
 * first, then an executor bound to it, and drives time with fastForwardBy; cancellation either
 * drops the result or lets it arrive, depending on OnCancel.
 */
#include "platform/core/InBackground.h"
#include "platform/core/Sleep.h"
#include "platform/core/VirtualBackgroundExecutor.h"
#include "platform/core/VirtualRunLoop.h"
#include "support/ReadThreeInParallel.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

namespace barlo {
namespace {

using namespace std::chrono_literals;
using testing::readThreeInParallel;

// Filled in only when awaitFanOut resumes, so an empty results field shows that the awaiting
// coroutine has not yet come back.
struct Outcome {
    std::optional<std::vector<int>> results;
    MonotonicInstant resumedAt{};
    std::thread::id resumedOn;
};

// The pointers are stored in the coroutine frame, so the executor, loop and outcome must outlive
// the task; the time and thread are read at the moment of resumption.
Task<> awaitFanOut(BackgroundExecutor* executor, RunLoop* loop, Outcome* outcome) {
    auto read = inBackground(*executor, readThreeInParallel);
    auto results = co_await read;
    outcome->results = std::move(results);
    outcome->resumedAt = loop->monotonicNow();
    outcome->resumedOn = std::this_thread::get_id();
}

// The test expects resumption at exactly 250 ms: one nanosecond earlier nothing has arrived, and
// at 250 ms the results are there.
TEST(VirtualBackground, FanOutResumesItsAwaiterAfterItsSlowestBranch) {
    VirtualRunLoop loop;
    VirtualBackgroundExecutor executor(loop);
    Outcome outcome;
    // The handle is kept in a local because destroying it cancels the task.
    auto handle = spawn(loop, awaitFanOut(&executor, &loop, &outcome));
    loop.fastForwardBy(250ms - 1ns);
    EXPECT_FALSE(outcome.results);
    loop.fastForwardBy(1ns);
    ASSERT_TRUE(outcome.results);
    EXPECT_EQ(*outcome.results, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(outcome.resumedAt.time_since_epoch(), Duration{250ms});
    // The virtual loop runs resumptions inside fastForwardBy, on the calling thread, so the
    // coroutine comes back on the test thread.
    EXPECT_EQ(outcome.resumedOn, std::this_thread::get_id());
}

// Worked cost: 10 ms, then a fan-out costing its slowest branch, max(30, 5 + max(40, 0)) = 45 ms,
// then 1 ms, for 56 ms in all.
TEST(VirtualBackground, SequentialWaitsAddUpAndNestedFanOutsCostTheirSlowestBranch) {
    VirtualRunLoop loop;
    VirtualBackgroundExecutor executor(loop);
    bool done = false;
    executor.submit(
        [] {
            background::spend(10ms);
            background::fanOut({[] { background::spend(30ms); },
                                [] {
                                    background::spend(5ms);
                                    background::fanOut({[] { background::spend(40ms); }, [] {}});
                                }});
            background::spend(1ms);
        },
        [&] { done = true; });
    // lastCost is known right after submit, because the job body has already run and charged its
    // time; only the completion waits.
    EXPECT_EQ(executor.lastCost(), Duration{10ms + 45ms + 1ms});
    // 55 ms is one millisecond short of the 56 ms cost, so the completion must not have run yet.
    loop.fastForwardBy(55ms);
    EXPECT_FALSE(done);
    loop.fastForwardBy(1ms);
    EXPECT_TRUE(done);
}

// The body runs at submission, so a change made after submit is invisible to it, even though its
// completion comes 1 s later.
TEST(VirtualBackground, JobSeesTheMachineAsItIsAtSubmission) {
    VirtualRunLoop loop;
    VirtualBackgroundExecutor executor(loop);
    int machineState = 1;
    int seen = 0;
    executor.submit(
        [&] {
            background::spend(1s);
            seen = machineState;
        },
        [] {});
    machineState = 2;
    loop.fastForwardBy(1s);
    EXPECT_EQ(seen, 1);
}

// spend returns false when it is called outside a job, and then nothing is charged.
TEST(VirtualBackground, SpendOutsideAJobChargesNothing) { EXPECT_FALSE(background::spend(1s)); }

// effect becomes true only if the coroutine resumes with the value 7, so it records whether the
// result was delivered.
Task<> awaitSlowRead(BackgroundExecutor* executor, bool* effect, OnCancel onCancel) {
    auto read = inBackground(
        *executor,
        [] {
            background::spend(1s);
            return 7;
        },
        onCancel);
    const int value = co_await read;
    *effect = value == 7;
}

// Cancelled at 500 ms with OnCancel::stop: even after 2 s more, past the job's 1 s cost, the
// coroutine never resumes with the value.
TEST(VirtualBackground, CancellingEndsTheBackgroundWaitAndDropsTheResult) {
    VirtualRunLoop loop;
    VirtualBackgroundExecutor executor(loop);
    bool effect = false;
    auto handle = spawn(loop, awaitSlowRead(&executor, &effect, OnCancel::stop));
    loop.fastForwardBy(500ms);
    handle.cancel();
    loop.fastForwardBy(2s);
    EXPECT_FALSE(effect);
}

// With OnCancel::ignore, the cancel at 500 ms does not end the wait; at 1 s the result arrives and
// the code after co_await runs.
TEST(VirtualBackground, BackgroundWaitThatIgnoresCancellationDeliversItsResult) {
    VirtualRunLoop loop;
    VirtualBackgroundExecutor executor(loop);
    bool effect = false;
    auto handle = spawn(loop, awaitSlowRead(&executor, &effect, OnCancel::ignore));
    loop.fastForwardBy(500ms);
    handle.cancel();
    loop.fastForwardBy(500ms);
    EXPECT_TRUE(effect);
}

} // namespace
} // namespace barlo

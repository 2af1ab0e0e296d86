// Many awaits and a storm of cancellations: run under the address sanitizer
// this shows that frames are neither leaked, nor used or freed twice.
#include "platform/core/InBackground.h"
#include "platform/core/Sleep.h"
#include "platform/core/VirtualBackgroundExecutor.h"
#include "platform/core/VirtualRunLoop.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace barlo {
namespace {

using namespace std::chrono_literals;

// Rounds that are multiples of 3 await a 1 ms background read; the others sleep round % 5 Duration
// ticks, ignoring cancellation when round is a multiple of 7. For example, round 0 reads, round 7
// sleeps 2 ticks and ignores cancellation, and round 8 sleeps 3 ticks. Every path yields 1.
Task<int> one(BackgroundExecutor* executor, int round) {
    if (round % 3 == 0) {
        auto read = inBackground(*executor, [] {
            background::spend(1ms);
            return 1;
        });
        co_return co_await read;
    }
    auto pause = sleepFor(Duration{round % 5}, {.onCancel = round % 7 == 0 ? OnCancel::ignore : OnCancel::stop});
    co_await pause;
    co_return 1;
}

// The running sum goes through the pointer, so what the rounds add stays visible after the task
// ends or is cancelled.
Task<> awaitMany(BackgroundExecutor* executor, int count, long* total) {
    for (int round = 0; round < count; ++round) {
        auto step = one(executor, round);
        *total += co_await step;
    }
}

// About 33,334 rounds take the 1 ms read, roughly 33 s of virtual time, so one hour is ample;
// every round adds 1.
TEST(TaskStress, HundredThousandAwaitsComplete) {
    VirtualRunLoop loop;
    VirtualBackgroundExecutor executor(loop);
    long total = 0;
    auto handle = spawn(loop, awaitMany(&executor, 100'000, &total));
    loop.fastForwardBy(1h);
    EXPECT_EQ(total, 100'000);
    EXPECT_EQ(loop.pendingTaskCount(), 0U);
}

TEST(TaskStress, StormOfCancellationsLeavesNothingBehind) {
    VirtualRunLoop loop;
    VirtualBackgroundExecutor executor(loop);
    // A fixed seed makes the storm of spawns and cancels repeat exactly.
    std::mt19937 random(20261213);
    std::vector<TaskHandle> handles(500);
    // totals is never resized, so the pointers given to the tasks stay valid throughout.
    std::vector<long> totals(handles.size(), 0);
    for (int tick = 0; tick < 2'000; ++tick) {
        const std::size_t slot = random() % handles.size();
        if (random() % 2 == 0) {
            // Assigning to an occupied slot replaces its handle, which cancels the task it held.
            handles[slot] = spawn(loop, awaitMany(&executor, 50, &totals[slot]));
        } else {
            // The slot may be empty or hold a finished task.
            handles[slot].cancel();
        }
        // The loop advances between 0 and 3 ticks, so tasks are often cancelled in the middle of a
        // wait.
        loop.fastForwardBy(Duration{random() % 4});
    }
    // Destroying every handle cancels all remaining tasks; the second of virtual time lets the
    // waits that ignore cancellation run out before the queue is checked.
    handles.clear();
    loop.fastForwardBy(1s);
    EXPECT_EQ(loop.pendingTaskCount(), 0U);
}

} // namespace
} // namespace barlo

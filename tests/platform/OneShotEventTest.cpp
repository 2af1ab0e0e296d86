/*
 * Tests OneShotEvent, which waiting coroutines await through wait(). Calling signal() resumes no
 * one inside the call; each waiter is resumed on the run loop, in the order the waits began. A
 * wait that starts after the signal goes on without blocking, and cancelling one waiter leaves the
 * others and the loop's queue intact. waitThenNote writes journal lines before and after its wait
 * so that the order can be checked.
 */
#include "platform/core/OneShotEvent.h"
#include "platform/core/Task.h"
#include "platform/core/VirtualRunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo {
namespace {

// The name is taken by value so the coroutine frame holds its own copy; the event and journal must
// outlive the task.
Task<> waitThenNote(OneShotEvent* event, std::vector<std::string>* journal, std::string name) {
    journal->push_back(name + " waits");
    auto signalled = event->wait();
    co_await signalled;
    journal->push_back(name + " goes on");
}

TEST(OneShotEvent, EveryWaitEndsOnTheLoopOnceSignalledInTheOrderTheyBegan) {
    VirtualRunLoop loop;
    OneShotEvent event;
    std::vector<std::string> journal;
    auto first = spawn(loop, waitThenNote(&event, &journal, "first"));
    auto second = spawn(loop, waitThenNote(&event, &journal, "second"));
    // Spawned tasks start only on a later loop turn, so this runs both up to their waits before
    // the signal.
    loop.runUntilIdle();

    // Right after signal() the journal still holds only the two "waits" lines, showing that no
    // waiter was resumed inside the call.
    event.signal();
    EXPECT_EQ(journal, (std::vector<std::string>{"first waits", "second waits"})) << "resumed inside signal()";
    loop.runUntilIdle();
    EXPECT_EQ(journal, (std::vector<std::string>{"first waits", "second waits", "first goes on", "second goes on"}));
}

TEST(OneShotEvent, AWaitAfterTheSignalDoesNotWait) {
    VirtualRunLoop loop;
    OneShotEvent event;
    event.signal();
    std::vector<std::string> journal;
    // The event is already signalled, so one runUntilIdle runs this task through its wait to the
    // end.
    auto late = spawn(loop, waitThenNote(&event, &journal, "late"));
    loop.runUntilIdle();
    EXPECT_EQ(journal, (std::vector<std::string>{"late waits", "late goes on"}));
}

TEST(OneShotEvent, ACancelledWaitEndsAtOnceAndTheOthersStillGoOn) {
    VirtualRunLoop loop;
    OneShotEvent event;
    std::vector<std::string> journal;
    auto cancelled = spawn(loop, waitThenNote(&event, &journal, "cancelled"));
    auto kept = spawn(loop, waitThenNote(&event, &journal, "kept"));
    loop.runUntilIdle();

    // The cancelled waiter is dropped before the signal, so only "kept" goes on.
    cancelled.cancel();
    event.signal();
    loop.runUntilIdle();
    EXPECT_EQ(journal, (std::vector<std::string>{"cancelled waits", "kept waits", "kept goes on"}));
    // A count of zero shows the cancelled wait left nothing queued; on failure the pending tasks
    // are listed.
    EXPECT_EQ(loop.pendingTaskCount(), 0U) << loop.describePendingTasks();
}

} // namespace
} // namespace barlo

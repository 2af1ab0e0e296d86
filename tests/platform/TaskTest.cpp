/*
 * Tests the coroutine Task and its TaskHandle. A spawned task is lazy: its body starts on the
 * loop's next turn. Waits resume exactly at their deadline on the chosen clock, and an awaited
 * child hands back its value. Cancelling a handle, reassigning it or destroying it ends any
 * cancellable wait at once, drops its timer and releases the frame's locals; a wait marked
 * OnCancel::ignore runs its full length, and the task then stops at its next cancellable wait.
 * Further tests cover TaskSet, a task that replaces its own handle, owners reached through
 * WeakPtr, and pending waits described by the coroutine's name.
 */
#include "platform/core/Task.h"
#include "platform/core/Sleep.h"
#include "platform/core/TaskSet.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/core/WeakPtr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo {
namespace {

using namespace std::chrono_literals;

constexpr Duration delay = 2s;

struct Journal {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
};

// Marks its destruction, to show that a stopped task's locals are released.
struct Guard {
    // Points at a flag owned by the test, which must outlive the Guard.
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

// Writes "started" before the wait and "effect" only if the wait completes without being
// cancelled.
Task<> sleepThenNote(Journal* journal, Duration duration, WaitOptions options) {
    journal->add("started");
    auto pause = sleepFor(duration, options);
    co_await pause;
    journal->add("effect");
}

Task<int> answerAfter(Duration duration) {
    auto pause = sleepFor(duration);
    co_await pause;
    co_return 42;
}

Task<> awaitChild(Journal* journal) {
    auto child = answerAfter(1s);
    const int answer = co_await child;
    journal->add("child said " + std::to_string(answer));
}

// spawn alone runs nothing; the first runUntilIdle runs the body up to its sleep.
TEST(Task, IsLazyAndStartsOnTheLoopsNextTurn) {
    VirtualRunLoop loop;
    Journal journal;
    auto handle = spawn(loop, sleepThenNote(&journal, delay, {}));
    EXPECT_TRUE(journal.lines.empty());
    loop.runUntilIdle();
    EXPECT_EQ(journal.lines, std::vector<std::string>{"started"});
}

// One nanosecond before the 2 s deadline only "started" is written; at the deadline the task
// finishes and the handle reports it inactive.
TEST(Task, SleepResumesExactlyAtTheDeadline) {
    VirtualRunLoop loop;
    Journal journal;
    auto handle = spawn(loop, sleepThenNote(&journal, delay, {}));
    loop.fastForwardBy(delay - 1ns);
    EXPECT_EQ(journal.lines.size(), 1U);
    loop.fastForwardBy(1ns);
    EXPECT_EQ(journal.lines.back(), "effect");
    EXPECT_FALSE(handle.isActive());
}

// The child sleeps 1 s and returns 42, so after 1 s the parent has written the value.
TEST(Task, AwaitedChildHandsBackItsValue) {
    VirtualRunLoop loop;
    Journal journal;
    auto handle = spawn(loop, awaitChild(&journal));
    loop.fastForwardBy(1s);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"child said 42"});
}

// The early task ends at 2 s; the late one, at 4 s, and the third, added at 2 s, are still waiting
// when the set leaves scope, so both are cancelled there.
TEST(TaskSet, KeepsTasksRunningSideBySideAndCancelsTheRestWhenItGoes) {
    VirtualRunLoop loop;
    Journal early;
    Journal late;
    {
        TaskSet set;
        set.add(spawn(loop, sleepThenNote(&early, delay, {})));
        set.add(spawn(loop, sleepThenNote(&late, delay * 2, {})));
        loop.fastForwardBy(delay);
        // Worked outcome: early gets "started" and "effect" from the first task, then only
        // "started" from this one, which is cancelled with the set.
        set.add(spawn(loop, sleepThenNote(&early, delay, {}))); // the first has ended: forgotten, not cancelled
        loop.runUntilIdle();
    }
    loop.fastForwardBy(delay * 2);
    EXPECT_EQ(early.lines, (std::vector<std::string>{"started", "effect", "started"}));
    EXPECT_EQ(late.lines, std::vector<std::string>{"started"}) << "cancelled with the set";
}

TEST(Task, CancellationEndsTheWaitAtOnceAndSkipsTheEffect) {
    VirtualRunLoop loop;
    Journal journal;
    auto handle = spawn(loop, sleepThenNote(&journal, delay, {}));
    loop.fastForwardBy(1s);
    // The one pending item is the sleep's timer.
    ASSERT_EQ(loop.pendingTaskCount(), 1U);

    handle.cancel();
    // The timer must be gone right after cancel, with no loop turn in between.
    EXPECT_EQ(loop.pendingTaskCount(), 0U) << "the wait's timer should be gone at once";
    loop.fastForwardBy(10s);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"started"});
    EXPECT_FALSE(handle.isActive());
}

TEST(Task, WaitThatIgnoresCancellationRunsItsFullLengthAndTheTaskGoesOn) {
    VirtualRunLoop loop;
    Journal journal;
    // Cancelled at 1 s, the ignoring wait still ends at 2 s, one nanosecond after the earlier
    // check, and the effect is written.
    auto handle = spawn(loop, sleepThenNote(&journal, delay, {.onCancel = OnCancel::ignore}));
    loop.fastForwardBy(1s);
    handle.cancel();
    loop.fastForwardBy(delay - 1s - 1ns);
    EXPECT_EQ(journal.lines.size(), 1U);
    loop.fastForwardBy(1ns);
    EXPECT_EQ(journal.lines.back(), "effect");
}

// The first wait ignores cancellation and the second honours it.
Task<> ignoringThenHonouring(Journal* journal) {
    auto firm = sleepFor(1s, {.onCancel = OnCancel::ignore});
    co_await firm;
    journal->add("after the firm wait");
    auto soft = sleepFor(1s);
    co_await soft;
    journal->add("after the soft wait");
}

TEST(Task, CancelledTaskStopsAtItsNextCancellableWait) {
    VirtualRunLoop loop;
    Journal journal;
    auto handle = spawn(loop, ignoringThenHonouring(&journal));
    loop.fastForwardBy(500ms);
    // Cancelled at 500 ms, the firm wait still ends at 1 s and its line is written; the soft wait
    // that follows then ends the task at once, leaving nothing pending.
    handle.cancel();
    loop.fastForwardBy(5s);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"after the firm wait"});
    EXPECT_EQ(loop.pendingTaskCount(), 0U);
}

Task<> holdGuardAndSleep(bool* destroyed) {
    // The Guard lives in the coroutine frame, so its destructor runs only when the frame is
    // destroyed.
    Guard guard{destroyed};
    auto pause = sleepFor(1h);
    co_await pause;
}

TEST(Task, DestroyingTheHandleCancelsTheTaskAndReleasesItsLocals) {
    VirtualRunLoop loop;
    bool destroyed = false;
    {
        auto handle = spawn(loop, holdGuardAndSleep(&destroyed));
        loop.runUntilIdle();
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(loop.pendingTaskCount(), 0U);
}

TEST(Task, HandleReassignedCancelsThePreviousTask) {
    VirtualRunLoop loop;
    Journal first;
    Journal second;
    TaskHandle handle = spawn(loop, sleepThenNote(&first, delay, {}));
    loop.runUntilIdle();
    // Assigning the new handle cancels the first task, so only the second reaches its effect.
    handle = spawn(loop, sleepThenNote(&second, delay, {}));
    loop.fastForwardBy(delay);
    EXPECT_EQ(first.lines, std::vector<std::string>{"started"});
    EXPECT_EQ(second.lines, (std::vector<std::string>{"started", "effect"}));
}

// The shape of a re-hide timer: the task's effect replaces the very handle
// that owns the task, while the task runs.
class Rehider {
public:
    explicit Rehider(RunLoop& loop) : loop_(loop) {}

    // Assigning to task_ replaces whatever handle it held, which cancels that task.
    void schedule() { task_ = spawn(loop_, rehide(weak_.getWeakPtr())); }
    int hides = 0;

private:
    // After 1 s it counts one hide, then calls schedule(), which replaces task_ and so cancels
    // this very task while it is running; clearing task_ afterwards cancels the task that
    // schedule() just spawned. The wait below then ends this task, so hides stays at 1 and nothing
    // is left pending.
    static Task<> rehide(WeakPtr<Rehider> self) {
        auto pause = sleepFor(1s);
        co_await pause;
        if (Rehider* rehider = self.get()) {
            ++rehider->hides;
            rehider->schedule();
            rehider->task_ = {};
        }
        auto after = sleepFor(1s);
        co_await after;
        if (Rehider* rehider = self.get()) {
            rehider->hides += 100; // never: the task was cancelled while it ran
        }
    }

    RunLoop& loop_;
    TaskHandle task_;
    // Hands out the WeakPtr that rehide checks, so a destroyed Rehider is not touched.
    WeakPtrFactory<Rehider> weak_{this};
};

TEST(Task, TaskThatCancelsItselfWhileRunningStopsAtItsNextWait) {
    VirtualRunLoop loop;
    Rehider rehider(loop);
    rehider.schedule();
    // At 1 s the first hide happens; the 5 s that follow show that neither the cancelled self nor
    // the cleared new task hides again.
    loop.fastForwardBy(1s);
    EXPECT_EQ(rehider.hides, 1);
    loop.fastForwardBy(5s);
    EXPECT_EQ(rehider.hides, 1);
    EXPECT_EQ(loop.pendingTaskCount(), 0U);
}

Task<> noteThroughOwner(WeakPtr<Journal> owner) {
    // The wait ignores cancellation, so it always runs to the end, and the effect is guarded only
    // by the owner check.
    auto pause = sleepFor(1s, {.onCancel = OnCancel::ignore});
    co_await pause;
    if (Journal* journal = owner.get()) {
        journal->add("effect");
    }
}

struct OwnedJournal : Journal {
    // The factory points at the Journal base, so it hands out WeakPtr<Journal> for
    // noteThroughOwner.
    WeakPtrFactory<Journal> weak{this};
};

TEST(Task, TaskWhoseOwnerIsGoneDoesNothing) {
    VirtualRunLoop loop;
    TaskHandle handle;
    {
        // When the journal is destroyed at the end of this block, its weak pointer is expected to
        // yield null.
        OwnedJournal journal;
        handle = spawn(loop, noteThroughOwner(journal.weak.getWeakPtr()));
        loop.runUntilIdle();
    }
    loop.fastForwardBy(2s); // must not touch the destroyed journal (the sanitizers would say)
    EXPECT_FALSE(handle.isActive());
}

Task<> sleepOnClock(Journal* journal, ClockKind clock) {
    // The clock option picks which clock the 10 s is measured on.
    auto pause = sleepFor(10s, {.clock = clock});
    co_await pause;
    journal->add("woke");
}

TEST(Task, MachineSleepDelaysMonotonicWaitsButNotContinuousOnes) {
    VirtualRunLoop loop;
    Journal monotonic;
    Journal continuous;
    // Worked clocks: 2 s awake then 30 s asleep puts continuous time at 32 s, past 10 s, so that
    // task wakes at wake-up, while monotonic time is at 2 s and needs 8 s more.
    auto onMonotonic = spawn(loop, sleepOnClock(&monotonic, ClockKind::monotonic));
    auto onContinuous = spawn(loop, sleepOnClock(&continuous, ClockKind::continuous));
    loop.fastForwardBy(2s);
    loop.sleepMachine();
    loop.fastForwardBy(30s);
    loop.wakeMachine();
    loop.runUntilIdle();
    EXPECT_EQ(continuous.lines, std::vector<std::string>{"woke"});
    EXPECT_TRUE(monotonic.lines.empty());
    loop.fastForwardBy(8s);
    EXPECT_EQ(monotonic.lines, std::vector<std::string>{"woke"});
}

TEST(Task, SleepUntilAnInstantInThePastResumesOnTheNextTurn) {
    VirtualRunLoop loop;
    Journal journal;
    loop.fastForwardBy(5s);
    // The lambda captures nothing and takes its inputs as parameters, which are copied into the
    // coroutine frame; the lambda object itself is gone after this statement.
    auto handle = spawn(loop, [](Journal* j, MonotonicInstant when) -> Task<> {
        auto pause = sleepUntil(when);
        co_await pause;
        j->add("resumed");
    }(&journal, loop.monotonicNow() - 1s));
    loop.runUntilIdle();
    EXPECT_EQ(journal.lines, std::vector<std::string>{"resumed"});
}

TEST(Task, PendingWaitIsDescribedWithWhereItWasAwaited) {
    VirtualRunLoop loop;
    Journal journal;
    // The description of the pending wait is expected to name the coroutine that awaits it.
    auto handle = spawn(loop, sleepThenNote(&journal, delay, {}));
    loop.runUntilIdle();
    EXPECT_NE(loop.describePendingTasks().find("sleepThenNote"), std::string::npos) << loop.describePendingTasks();
}

} // namespace
} // namespace barlo

#pragma once

#include "platform/core/RunLoop.h"
#include "platform/core/SequenceChecker.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace barlo {

// The run loop's bookkeeping, shared by the virtual loop of the tests and the
// real-time loop of the desktop: the queue of pending jobs on both clocks and
// the machine's sleep, which stops the monotonic clock and every job.
class ScheduledRunLoop : public RunLoop {
public:
    TimerId post(Job job, SourceLocation where = SourceLocation::current()) override;
    TimerId postAt(MonotonicInstant deadline, Job job, SourceLocation where = SourceLocation::current()) override;
    TimerId postAt(ContinuousInstant deadline, Job job, SourceLocation where = SourceLocation::current()) override;
    void cancel(TimerId id) override;
    void postFromAnyThread(Job job) override;

    MonotonicInstant monotonicNow() const override;
    ContinuousInstant continuousNow() const override;
    WallInstant wallNow() const override;

    // While the machine sleeps the monotonic clock stands still and no job
    // runs; the continuous and wall clocks keep counting. Jobs that fell due
    // meanwhile run at wake, in deadline order.
    void sleepMachine();
    void wakeMachine();
    bool isMachineAsleep() const { return asleepSince_.has_value(); }

    // What the loop has done since it started or was last reset, for the
    // benchmarks: how often it woke to run jobs, and the longest that any one
    // job kept it from running others (a blocking pause included).
    struct Activity {
        std::uint64_t wakeUps = 0;
        Duration longestJob{0};
    };
    const Activity& activity() const { return activity_; }
    void resetActivity() { activity_ = {}; }

    std::size_t pendingTaskCount() const;
    // One line per pending job, earliest first: when it is due and where it was posted.
    std::string describePendingTasks() const;

    ~ScheduledRunLoop() override;

protected:
    explicit ScheduledRunLoop(WallInstant wallAtStart);

    // Continuous time since the loop started.
    virtual Duration elapsed() const = 0;
    // Called whenever the earliest deadline may have changed.
    virtual void scheduleChanged() {}
    // Called from any thread after a job was put into the inbox.
    virtual void inboxFilled() {}

    // Runs every job that is due now, including those posted meanwhile.
    void runDueJobs();
    // When the earliest pending job falls due, on the continuous clock; none while asleep.
    std::optional<ContinuousInstant> nextDeadline() const;

    SequenceChecker sequence_;

private:
    struct Key {
        Duration deadline;
        TimerId id;
        // The check misreads the defaulted comparison's generated `0` literal.
        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr)
    };
    struct Pending {
        Job job;
        SourceLocation where;
    };
    using Queue = std::map<Key, Pending>;

    TimerId enqueue(ClockKind clock, Duration deadline, Job job, SourceLocation where);
    Queue& queueFor(ClockKind clock) { return clock == ClockKind::monotonic ? monotonic_ : continuous_; }
    Duration sleptSoFar() const;
    // The earliest pending job with its deadline as a continuous instant.
    std::optional<std::pair<ClockKind, Key>> earliest() const;
    void drainInbox();

    WallInstant wallAtStart_;
    Queue monotonic_;
    Queue continuous_;
    std::unordered_map<TimerId, std::pair<ClockKind, Key>> index_;
    TimerId nextId_ = 1;
    Duration slept_{0};
    std::optional<Duration> asleepSince_;
    Activity activity_;

    std::mutex inboxMutex_;
    std::vector<Job> inbox_;
};

} // namespace barlo

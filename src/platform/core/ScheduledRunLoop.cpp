/*
 * Schedules jobs in two ordered queues keyed by deadline and id: one on the monotonic clock, which
 * stops while the machine sleeps, and one on the continuous clock. An index maps each id to its
 * clock and key so that cancel can find the entry. runDueJobs repeatedly takes the earliest head
 * of either queue, shifting monotonic deadlines by the time slept, and stops while the machine
 * sleeps. Jobs from other threads wait in a locked inbox until the main thread moves them into the
 * monotonic queue. Each change to the queues or to the sleep state ends in scheduleChanged.
 */
#include "platform/core/ScheduledRunLoop.h"

#include "platform/NumberFormat.h"

#include <algorithm>

namespace barlo {

// Wall time is this start instant plus elapsed time, so unlike monotonic time it keeps counting
// through sleep.
ScheduledRunLoop::ScheduledRunLoop(WallInstant wallAtStart) : wallAtStart_(wallAtStart) {}

ScheduledRunLoop::~ScheduledRunLoop() {
    // Destroying a job may destroy a task that cancels its timer: take the
    // queues out first so that those cancels find nothing to touch.
    Queue monotonic = std::move(monotonic_);
    Queue continuous = std::move(continuous_);
    monotonic_.clear();
    continuous_.clear();
    // Moved-from maps are put into a known empty state. The local queues die at the end of this
    // destructor, so any cancel fired from their jobs' captures misses in the emptied index and
    // returns.
    index_.clear();
}

TimerId ScheduledRunLoop::post(Job job, SourceLocation where) { return postAt(monotonicNow(), std::move(job), where); }

TimerId ScheduledRunLoop::postAt(MonotonicInstant deadline, Job job, SourceLocation where) {
    return enqueue(ClockKind::monotonic, deadline.time_since_epoch(), std::move(job), where);
}

TimerId ScheduledRunLoop::postAt(ContinuousInstant deadline, Job job, SourceLocation where) {
    return enqueue(ClockKind::continuous, deadline.time_since_epoch(), std::move(job), where);
}

TimerId ScheduledRunLoop::enqueue(ClockKind clock, Duration deadline, Job job, SourceLocation where) {
    sequence_.check();
    // Ids only grow, so a cancel with an id that has already run finds no index entry.
    const TimerId id = nextId_++;
    const Key key{deadline, id};
    queueFor(clock).emplace(key, Pending{std::move(job), where});
    index_.emplace(id, std::pair{clock, key});
    scheduleChanged();
    return id;
}

void ScheduledRunLoop::cancel(TimerId id) {
    sequence_.check();
    const auto found = index_.find(id);
    if (found == index_.end()) {
        return;
    }
    // Copied out before the erase, which would otherwise leave found->second dangling.
    const auto [clock, key] = found->second;
    index_.erase(found);
    // Destroy the job only after the queue is consistent again: its captures may cancel other timers.
    auto node = queueFor(clock).extract(key);
    scheduleChanged();
}

void ScheduledRunLoop::postFromAnyThread(Job job) {
    {
        const std::lock_guard lock(inboxMutex_);
        inbox_.push_back(std::move(job));
    }
    inboxFilled();
}

void ScheduledRunLoop::drainInbox() {
    std::vector<Job> arrived;
    {
        const std::lock_guard lock(inboxMutex_);
        // Swapping under the lock and posting outside it keeps other threads blocked only for the
        // swap.
        arrived.swap(inbox_);
    }
    for (auto& job : arrived) {
        post(std::move(job));
    }
}

Duration ScheduledRunLoop::sleptSoFar() const {
    // With slept_ at 5 s and asleep since elapsed 20 s, at elapsed 23 s this gives 8 s, and
    // monotonicNow is 15 s.
    return slept_ + (asleepSince_ ? elapsed() - *asleepSince_ : Duration{0});
}

MonotonicInstant ScheduledRunLoop::monotonicNow() const { return MonotonicInstant(elapsed() - sleptSoFar()); }

ContinuousInstant ScheduledRunLoop::continuousNow() const { return ContinuousInstant(elapsed()); }

WallInstant ScheduledRunLoop::wallNow() const {
    return wallAtStart_ + std::chrono::duration_cast<WallInstant::duration>(elapsed());
}

void ScheduledRunLoop::sleepMachine() {
    sequence_.check();
    // A second sleep call keeps the first start, so the span is not cut short.
    if (!asleepSince_) {
        asleepSince_ = elapsed();
        scheduleChanged();
    }
}

void ScheduledRunLoop::wakeMachine() {
    sequence_.check();
    if (asleepSince_) {
        slept_ += elapsed() - *asleepSince_;
        asleepSince_.reset();
        scheduleChanged();
    }
}

std::optional<std::pair<ClockKind, ScheduledRunLoop::Key>> ScheduledRunLoop::earliest() const {
    std::optional<std::pair<ClockKind, Key>> best;
    if (!monotonic_.empty()) {
        // A monotonic deadline falls due after the time slept so far has passed as well.
        const Key head = monotonic_.begin()->first;
        // With head deadline 10 s and slept_ 5 s, the job is due at continuous 15 s. Only slept_
        // is added, which is complete because callers check for sleep first.
        best = std::pair{ClockKind::monotonic, Key{head.deadline + slept_, head.id}};
    }
    if (!continuous_.empty()) {
        const Key head = continuous_.begin()->first;
        // On equal deadlines the id in the key decides, so the earlier-posted job wins across both
        // clocks.
        if (!best || head < best->second) {
            best = std::pair{ClockKind::continuous, head};
        }
    }
    return best;
}

std::optional<ContinuousInstant> ScheduledRunLoop::nextDeadline() const {
    if (isMachineAsleep()) {
        return std::nullopt;
    }
    const auto next = earliest();
    if (!next) {
        return std::nullopt;
    }
    // Already in continuous time, since earliest shifted any monotonic head.
    return ContinuousInstant(next->second.deadline);
}

void ScheduledRunLoop::runDueJobs() {
    sequence_.check();
    drainInbox();
    bool ranAny = false;
    while (!isMachineAsleep()) {
        const auto next = earliest();
        // elapsed is continuous time, matching the shifted deadline; the loop stops at the first
        // head not yet due.
        if (!next || next->second.deadline > elapsed()) {
            break;
        }
        Queue& queue = queueFor(next->first);
        // The job leaves the queue and index before it runs, so cancelling its own id finds
        // nothing, and earliest is recomputed after each job in case it posted jobs or slept the
        // machine.
        auto node = queue.extract(queue.begin());
        index_.erase(node.key().id);
        const Duration began = elapsed();
        node.mapped().job();
        activity_.longestJob = std::max(activity_.longestJob, elapsed() - began);
        ranAny = true;
        // Results that arrived during the job join now, and run in this same pass if due.
        drainInbox();
    }
    if (ranAny) {
        // Counts passes that ran at least one job, not the jobs themselves.
        ++activity_.wakeUps;
    }
    scheduleChanged();
}

std::size_t ScheduledRunLoop::pendingTaskCount() const { return monotonic_.size() + continuous_.size(); }

std::string ScheduledRunLoop::describePendingTasks() const {
    struct Line {
        Key due;
        std::string text;
    };
    std::vector<Line> lines;
    const auto describe = [&](const Queue& queue, ClockKind clock) {
        for (const auto& [key, pending] : queue) {
            const Duration now = clock == ClockKind::monotonic ? monotonicNow().time_since_epoch() : elapsed();
            // Monotonic deadlines are shifted into continuous time so that lines from both queues
            // sort together in run order.
            const Duration due = clock == ClockKind::monotonic ? key.deadline + slept_ : key.deadline;
            // The offset is measured on the job's own clock. A deadline of 12 s at now 10 s reads
            // "in 2.000 s", and an overdue job shows a negative figure.
            std::string text = "in " + formatFixed(toSeconds(key.deadline - now), 3) + " s (" +
                               (clock == ClockKind::monotonic ? "monotonic" : "continuous") + "), posted at " +
                               pending.where.file_name() + ":" + formatInteger(pending.where.line()) + " in " +
                               pending.where.function_name();
            lines.push_back({Key{due, key.id}, std::move(text)});
        }
    };
    describe(monotonic_, ClockKind::monotonic);
    describe(continuous_, ClockKind::continuous);
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.due < b.due; });
    std::string result;
    for (const auto& line : lines) {
        result += line.text + "\n";
    }
    return result;
}

} // namespace barlo

/*
 * Turns a sleep inside a task into a timer on the run loop. The awaiter begins a wait with the
 * task's runner, posts a job at the deadline that ends that wait, and gives the runner a way to
 * cancel the timer.
 */
#include "platform/core/Sleep.h"

namespace barlo {

bool SleepAwaiter::suspend(TaskRunner& runner, std::coroutine_handle<> awaiting) const {
    const auto generation = runner.beginWait(onCancel_);
    // No wait began because the task is cancelled and stopping, so the task stays suspended and
    // the runner stops it.
    if (!generation) {
        return true;
    }
    RunLoop& loop = runner.loop();
    auto resume = [runner = runner.shared_from_this(), generation = *generation, awaiting] {
        runner->endWait(generation, awaiting);
    };
    TimerId id = 0;
    if (clock_ == ClockKind::monotonic) {
        const auto deadline = relative_ ? loop.monotonicNow() + amount_ : MonotonicInstant(amount_);
        id = loop.postAt(deadline, std::move(resume), where_);
    } else {
        const auto deadline = relative_ ? loop.continuousNow() + amount_ : ContinuousInstant(amount_);
        id = loop.postAt(deadline, std::move(resume), where_);
    }
    // This must follow beginWait, which clears any earlier disarm; if the task is cancelled, the
    // pending timer is removed.
    runner.setDisarm([&loop, id] { loop.cancel(id); });
    return true;
}

SleepAwaiter sleepFor(Duration duration, WaitOptions options, SourceLocation where) {
    return {options.clock, duration, true, options.onCancel, where};
}

SleepAwaiter sleepUntil(MonotonicInstant deadline, OnCancel onCancel, SourceLocation where) {
    return {ClockKind::monotonic, deadline.time_since_epoch(), false, onCancel, where};
}

SleepAwaiter sleepUntil(ContinuousInstant deadline, OnCancel onCancel, SourceLocation where) {
    return {ClockKind::continuous, deadline.time_since_epoch(), false, onCancel, where};
}

} // namespace barlo

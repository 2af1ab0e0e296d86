#pragma once

#include "platform/core/Task.h"

namespace barlo {

struct WaitOptions {
    ClockKind clock = ClockKind::monotonic;
    OnCancel onCancel = OnCancel::stop;
};

// A wait on one of the loop's clocks inside a task. The deadline of a
// relative wait is taken when the wait begins, not when it is created.
class SleepAwaiter {
public:
    SleepAwaiter(ClockKind clock, Duration amount, bool relative, OnCancel onCancel, SourceLocation where)
        : clock_(clock), amount_(amount), relative_(relative), onCancel_(onCancel), where_(where) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        return suspend(*awaiting.promise().runner, awaiting);
    }
    void await_resume() const noexcept {}

private:
    bool suspend(TaskRunner& runner, std::coroutine_handle<> awaiting) const;

    ClockKind clock_;
    Duration amount_;
    bool relative_;
    OnCancel onCancel_;
    SourceLocation where_;
};

SleepAwaiter sleepFor(Duration duration, WaitOptions options = {}, SourceLocation where = SourceLocation::current());
SleepAwaiter sleepUntil(MonotonicInstant deadline, OnCancel onCancel = OnCancel::stop,
                        SourceLocation where = SourceLocation::current());
SleepAwaiter sleepUntil(ContinuousInstant deadline, OnCancel onCancel = OnCancel::stop,
                        SourceLocation where = SourceLocation::current());

} // namespace barlo

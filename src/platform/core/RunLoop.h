#pragma once

#include "platform/core/SourceLocation.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <functional>

namespace barlo {

using TimerId = std::uint64_t;

// The main run loop. Every piece of program logic runs on it, one job at a
// time. Jobs due at the same instant run in the order they were posted.
class RunLoop {
public:
    using Job = std::function<void()>;

    virtual ~RunLoop() = default;

    // Runs `job` on the main thread as soon as the loop gets to it.
    virtual TimerId post(Job job, SourceLocation where = SourceLocation::current()) = 0;
    // Runs `job` once the monotonic clock reaches `deadline`.
    virtual TimerId postAt(MonotonicInstant deadline, Job job, SourceLocation where = SourceLocation::current()) = 0;
    // Runs `job` once the continuous clock reaches `deadline`.
    virtual TimerId postAt(ContinuousInstant deadline, Job job, SourceLocation where = SourceLocation::current()) = 0;
    // Drops a job that has not run yet; unknown or finished ids are ignored.
    virtual void cancel(TimerId id) = 0;
    // The one call that is safe from any thread: hands a background result to the main thread.
    virtual void postFromAnyThread(Job job) = 0;

    virtual MonotonicInstant monotonicNow() const = 0;
    virtual ContinuousInstant continuousNow() const = 0;
    virtual WallInstant wallNow() const = 0;

    // A blocking pause of the main thread (the gap between two synthetic
    // events). Nothing else runs meanwhile.
    virtual void blockFor(Duration duration) = 0;
};

} // namespace barlo

#pragma once

#include "platform/core/RunLoop.h"
#include "platform/core/Time.h"

#include <functional>
#include <vector>

namespace barlo {

// Runs work off the main thread. The only such work is reading other
// processes' status items; results always come back through the main loop.
class BackgroundExecutor {
public:
    virtual ~BackgroundExecutor() = default;

    // Runs `job` off the main thread, then `completion` on the main loop.
    virtual void submit(std::function<void()> job, RunLoop::Job completion) = 0;
};

// What a running background job can do besides computing: wait on another
// process, and split into branches that run concurrently.
class JobContext {
public:
    virtual ~JobContext() = default;
    virtual void spend(Duration latency) = 0;
    virtual void fanOut(std::vector<std::function<void()>>& branches) = 0;

    // The context of the job running on this thread, or none.
    static JobContext* current();

    // Makes `context` current on this thread for the scope's lifetime.
    class Scope {
    public:
        explicit Scope(JobContext& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JobContext* previous_;
    };
};

namespace background {

// Inside a job: the job waited `latency` for another process to answer.
// Returns false, doing nothing, outside a job.
bool spend(Duration latency);
// Inside a job: runs `branches` concurrently and returns when all are done;
// the job is charged its slowest branch. Outside a job they run in turn.
void fanOut(std::vector<std::function<void()>> branches);

} // namespace background

} // namespace barlo

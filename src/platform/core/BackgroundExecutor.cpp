/*
 * Keeps, per thread, a pointer to the job context now running there. The background helpers route
 * to that context when one is current, and otherwise do nothing or run serially.
 */
#include "platform/core/BackgroundExecutor.h"

namespace barlo {

namespace {
thread_local JobContext* currentContext = nullptr;
}

JobContext* JobContext::current() { return currentContext; }

// Saving the previous pointer lets scopes nest: leaving an inner scope restores the outer context
// rather than clearing it.
JobContext::Scope::Scope(JobContext& context) : previous_(currentContext) { currentContext = &context; }

JobContext::Scope::~Scope() { currentContext = previous_; }

namespace background {

bool spend(Duration latency) {
    if (JobContext* context = JobContext::current()) {
        context->spend(latency);
        return true;
    }
    return false;
}

void fanOut(std::vector<std::function<void()>> branches) {
    if (JobContext* context = JobContext::current()) {
        context->fanOut(branches);
        return;
    }
    // With no context the branches run one after another, in vector order, on the calling thread.
    for (auto& branch : branches) {
        branch();
    }
}

} // namespace background

} // namespace barlo

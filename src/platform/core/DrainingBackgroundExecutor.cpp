/*
 * Counts the jobs it hands to the machine executor, under a mutex, so that the destructor can
 * block until that count is back to zero. Completions are not counted.
 */
#include "platform/core/DrainingBackgroundExecutor.h"

namespace barlo {

DrainingBackgroundExecutor::~DrainingBackgroundExecutor() {
    std::unique_lock lock(running_->mutex);
    running_->finished.wait(lock, [&] { return running_->count == 0; });
}

void DrainingBackgroundExecutor::submit(std::function<void()> job, RunLoop::Job completion) {
    {
        const std::lock_guard lock(running_->mutex);
        // Counting before submitting means a job that finishes at once cannot take the count below
        // zero or slip past the destructor's wait.
        ++running_->count;
    }
    machine_.submit(
        [running = running_, job = std::move(job)] {
            job();
            const std::lock_guard lock(running->mutex);
            --running->count;
            running->finished.notify_all();
        },
        std::move(completion));
}

} // namespace barlo

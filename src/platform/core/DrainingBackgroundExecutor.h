#pragma once

#include "platform/core/BackgroundExecutor.h"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

namespace barlo {

// One process's share of the machine's executor. Jobs read the process's own
// services (its accessibility connection, its event source), so when the
// process ends, this waits until every job it handed on has finished before
// those services go. Completions still arrive through the main loop.
class DrainingBackgroundExecutor final : public BackgroundExecutor {
public:
    explicit DrainingBackgroundExecutor(BackgroundExecutor& machine) : machine_(machine) {}
    // Blocks until the jobs still running have finished.
    ~DrainingBackgroundExecutor() override;
    DrainingBackgroundExecutor(const DrainingBackgroundExecutor&) = delete;
    DrainingBackgroundExecutor& operator=(const DrainingBackgroundExecutor&) = delete;

    void submit(std::function<void()> job, RunLoop::Job completion) override;

private:
    // Shared with the jobs, which may finish on another thread after the
    // last wait began.
    struct Running {
        std::mutex mutex;
        std::condition_variable finished;
        std::size_t count = 0;
    };

    BackgroundExecutor& machine_;
    std::shared_ptr<Running> running_ = std::make_shared<Running>();
};

} // namespace barlo

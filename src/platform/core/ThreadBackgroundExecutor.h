#pragma once

#include "platform/core/BackgroundExecutor.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace barlo {

// The real-time executor: every job and every branch of a fan-out gets a
// thread of its own, so that a slow process delays only its own branch.
// Jobs that wait on another process really wait.
class ThreadBackgroundExecutor final : public BackgroundExecutor {
public:
    explicit ThreadBackgroundExecutor(RunLoop& loop);
    // Waits for the jobs still running; their completions stay queued on the loop.
    ~ThreadBackgroundExecutor() override;
    ThreadBackgroundExecutor(const ThreadBackgroundExecutor&) = delete;
    ThreadBackgroundExecutor& operator=(const ThreadBackgroundExecutor&) = delete;

    void submit(std::function<void()> job, RunLoop::Job completion) override;

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> finished{false};
    };
    void joinFinished();

    RunLoop& loop_;
    std::list<std::unique_ptr<Worker>> workers_;
};

} // namespace barlo

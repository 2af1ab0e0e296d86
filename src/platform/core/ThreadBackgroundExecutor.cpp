/*
 * Runs background jobs on threads of their own, where spend really sleeps, and posts each
 * completion to the run loop from the job's thread. Finished threads are joined on the next
 * submit, and the rest by the destructor.
 */
#include "platform/core/ThreadBackgroundExecutor.h"

#include <vector>

namespace barlo {

namespace {

class ThreadJobContext final : public JobContext {
public:
    void spend(Duration latency) override { std::this_thread::sleep_for(latency); }

    void fanOut(std::vector<std::function<void()>>& branches) override {
        std::vector<std::thread> threads;
        threads.reserve(branches.size());
        // All branches start before any is joined, so the fan-out lasts about as long as its
        // slowest branch.
        for (auto& branch : branches) {
            threads.emplace_back([&branch] {
                ThreadJobContext context;
                const JobContext::Scope scope(context);
                branch();
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
    }
};

} // namespace

ThreadBackgroundExecutor::ThreadBackgroundExecutor(RunLoop& loop) : loop_(loop) {}

ThreadBackgroundExecutor::~ThreadBackgroundExecutor() {
    for (auto& worker : workers_) {
        worker->thread.join();
    }
}

void ThreadBackgroundExecutor::submit(std::function<void()> job, RunLoop::Job completion) {
    joinFinished();
    auto worker = std::make_unique<Worker>();
    // The worker lives on the heap and does not move when the list changes, so the thread may hold
    // this reference.
    Worker& started = *worker;
    workers_.push_back(std::move(worker));
    started.thread = std::thread([this, &started, job = std::move(job), completion = std::move(completion)]() mutable {
        {
            ThreadJobContext context;
            const JobContext::Scope scope(context);
            job();
        }
        loop_.postFromAnyThread(std::move(completion));
        // This is set only after the completion is posted, so joinFinished never joins a thread
        // that is still about to use the loop.
        started.finished.store(true, std::memory_order_release);
    });
}

void ThreadBackgroundExecutor::joinFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if ((*it)->finished.load(std::memory_order_acquire)) {
            (*it)->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace barlo

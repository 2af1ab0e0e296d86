#pragma once

#include "platform/core/BackgroundExecutor.h"
#include "platform/core/Task.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace barlo {

// Awaits a background job inside a task: the job runs off the main thread and
// the task resumes on the main loop with its result. `job` is copied to the
// other thread: it must not touch main-thread state.
template <class T>
class BackgroundAwaiter {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    BackgroundAwaiter(BackgroundExecutor& executor, std::function<T()> job, OnCancel onCancel)
        : executor_(executor), job_(std::move(job)), onCancel_(onCancel) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        TaskRunner& runner = *awaiting.promise().runner;
        const auto generation = runner.beginWait(onCancel_);
        if (!generation) {
            return true;
        }
        result_ = std::make_shared<std::optional<Stored>>();
        executor_.submit(
            [job = std::move(job_), result = result_] {
                if constexpr (std::is_void_v<T>) {
                    job();
                    result->emplace();
                } else {
                    result->emplace(job());
                }
            },
            [runner = runner.shared_from_this(), generation = *generation, awaiting] {
                runner->endWait(generation, awaiting);
            });
        return true;
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>) {
            return std::move(**result_);
        }
    }

private:
    BackgroundExecutor& executor_;
    std::function<T()> job_;
    OnCancel onCancel_;
    std::shared_ptr<std::optional<Stored>> result_;
};

template <class Job>
BackgroundAwaiter<std::invoke_result_t<Job>> inBackground(BackgroundExecutor& executor, Job job,
                                                          OnCancel onCancel = OnCancel::stop) {
    return {executor, std::function<std::invoke_result_t<Job>()>(std::move(job)), onCancel};
}

} // namespace barlo

#pragma once

#include "platform/core/RunLoop.h"
#include "platform/core/SourceLocation.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace barlo {

class TaskRunner;

// What a wait does when its task is cancelled: end at once and stop the task
// (the default), or run its full length and let the task go on.
enum class OnCancel { stop, ignore };

namespace detail {

struct TaskPromiseBase {
    // Shared by every frame of one spawned task: its loop and its cancellation.
    TaskRunner* runner = nullptr;
    std::coroutine_handle<> continuation;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }

    std::coroutine_handle<> finish() noexcept;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
    T takeResult() { return std::move(*value); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() noexcept {}
    void takeResult() noexcept {}
};

} // namespace detail

// A lazy coroutine on the main run loop. It starts when another task awaits
// it or when it is spawned, and it always runs inside one spawned task whose
// cancellation and loop it shares.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) noexcept {
        handle_.promise().runner = awaiting.promise().runner;
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    T await_resume() { return handle_.promise().takeResult(); }

private:
    friend class TaskRunner;
    explicit Task(Handle handle) : handle_(handle) {}
    void destroy() {
        if (handle_) {
            std::exchange(handle_, {}).destroy();
        }
    }

    Handle handle_;
};

// One spawned task: owns the frames of its coroutines, resumes them through
// the run loop and stops them when cancelled. Awaitables talk to it; program
// code holds a TaskHandle instead.
class TaskRunner : public std::enable_shared_from_this<TaskRunner> {
public:
    TaskRunner(RunLoop& loop, Task<> root, SourceLocation where);
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    RunLoop& loop() const { return loop_; }
    bool isCancelled() const { return cancelled_; }
    bool isDone() const { return done_; }

    void start();
    void cancel();

    // Called by an awaitable from await_suspend. Returns the generation that
    // identifies this wait, or nothing when the task is stopping instead.
    // `disarm` undoes whatever would end the wait (a timer), on cancellation.
    std::optional<std::uint64_t> beginWait(OnCancel onCancel);
    void setDisarm(std::function<void()> disarm) { disarm_ = std::move(disarm); }
    // Ends the wait `generation` and resumes `handle`, on the main loop. A
    // wait that has been abandoned meanwhile is ignored.
    void endWait(std::uint64_t generation, std::coroutine_handle<> handle);

private:
    friend struct detail::TaskPromiseBase;
    void markFinished() { finished_ = true; }
    void resume(std::coroutine_handle<> handle);
    void stop();

    RunLoop& loop_;
    Task<> root_;
    SourceLocation where_;
    std::uint64_t generation_ = 0;
    std::optional<OnCancel> waiting_;
    std::function<void()> disarm_;
    bool running_ = false;
    bool cancelled_ = false;
    bool finished_ = false;
    bool done_ = false;
};

// Owns a spawned task. Destroying or resetting the handle cancels the task, so
// that nothing runs orphaned.
class [[nodiscard]] TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskRunner> runner) : runner_(std::move(runner)) {}
    TaskHandle(TaskHandle&&) noexcept = default;
    TaskHandle& operator=(TaskHandle&& other) noexcept {
        if (this != &other) {
            cancel();
            runner_ = std::move(other.runner_);
        }
        return *this;
    }
    TaskHandle(const TaskHandle&) = delete;
    TaskHandle& operator=(const TaskHandle&) = delete;
    ~TaskHandle() { cancel(); }

    // Ends the task's current wait (unless it ignores cancellation) and skips the rest of its body.
    void cancel() {
        if (auto runner = std::exchange(runner_, nullptr)) {
            runner->cancel();
        }
    }
    // True while the task has neither finished nor been cancelled.
    bool isActive() const { return runner_ && !runner_->isDone() && !runner_->isCancelled(); }

private:
    std::shared_ptr<TaskRunner> runner_;
};

// Starts `task` on `loop` at the loop's next turn.
TaskHandle spawn(RunLoop& loop, Task<> task, SourceLocation where = SourceLocation::current());

} // namespace barlo

#include "platform/core/Task.h"

namespace barlo {

std::coroutine_handle<> detail::TaskPromiseBase::finish() noexcept {
    if (continuation) {
        return continuation;
    }
    runner->markFinished();
    return std::noop_coroutine();
}

TaskRunner::TaskRunner(RunLoop& loop, Task<> root, SourceLocation where)
    : loop_(loop), root_(std::move(root)), where_(where) {
    root_.handle_.promise().runner = this;
}

TaskRunner::~TaskRunner() {
    if (disarm_) {
        std::exchange(disarm_, {})();
    }
}

void TaskRunner::start() {
    const auto generation = beginWait(OnCancel::stop);
    const auto id = loop_.post([self = shared_from_this(), generation = *generation,
                                handle = std::coroutine_handle<>(root_.handle_)] { self->endWait(generation, handle); },
                               where_);
    setDisarm([this, id] { loop_.cancel(id); });
}

std::optional<std::uint64_t> TaskRunner::beginWait(OnCancel onCancel) {
    if (cancelled_ && onCancel == OnCancel::stop) {
        return std::nullopt; // resume() stops the task once control is back with it
    }
    waiting_ = onCancel;
    disarm_ = {};
    return ++generation_;
}

void TaskRunner::endWait(std::uint64_t generation, std::coroutine_handle<> handle) {
    if (done_ || !waiting_ || generation != generation_) {
        return;
    }
    waiting_.reset();
    disarm_ = {};
    resume(handle);
}

void TaskRunner::resume(std::coroutine_handle<> handle) {
    // The task may drop the last handle to itself while it runs.
    const auto keepAlive = shared_from_this();
    running_ = true;
    handle.resume();
    running_ = false;
    if (finished_ || (cancelled_ && waiting_ != OnCancel::ignore)) {
        stop();
    }
}

void TaskRunner::cancel() {
    if (cancelled_ || done_) {
        return;
    }
    cancelled_ = true;
    // A running task stops at its next wait; a wait that ignores cancellation runs on.
    if (running_ || waiting_ == OnCancel::ignore) {
        return;
    }
    stop();
}

void TaskRunner::stop() {
    done_ = true;
    waiting_.reset();
    if (disarm_) {
        std::exchange(disarm_, {})();
    }
    // Destroys every frame of the task; locals' destructors run now.
    Task<> frames = std::move(root_);
}

TaskHandle spawn(RunLoop& loop, Task<> task, SourceLocation where) {
    auto runner = std::make_shared<TaskRunner>(loop, std::move(task), where);
    runner->start();
    return TaskHandle(std::move(runner));
}

} // namespace barlo

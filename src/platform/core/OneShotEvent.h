#pragma once

#include "platform/core/Task.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

namespace barlo {

// Something tasks wait for that happens once: every wait ends, on the main
// loop, when the event is signalled; a wait that begins afterwards does not
// wait at all. Main thread only.
class OneShotEvent {
public:
    class Awaiter {
    public:
        Awaiter(OneShotEvent& event, OnCancel onCancel) : event_(event), onCancel_(onCancel) {}
        bool await_ready() const noexcept { return event_.isSignaled(); }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> awaiting) {
            return event_.enqueue(*awaiting.promise().runner, awaiting, onCancel_);
        }
        void await_resume() const noexcept {}

    private:
        OneShotEvent& event_;
        OnCancel onCancel_;
    };

    OneShotEvent() = default;
    OneShotEvent(const OneShotEvent&) = delete;
    OneShotEvent& operator=(const OneShotEvent&) = delete;

    // The event must outlive the waits on it.
    Awaiter wait(OnCancel onCancel = OnCancel::stop) { return {*this, onCancel}; }
    void signal();
    bool isSignaled() const { return signaled_; }

private:
    struct Waiter {
        std::weak_ptr<TaskRunner> runner;
        std::uint64_t generation;
        std::coroutine_handle<> handle;
    };

    bool enqueue(TaskRunner& runner, std::coroutine_handle<> awaiting, OnCancel onCancel);

    bool signaled_ = false;
    std::vector<Waiter> waiters_;
};

} // namespace barlo

/*
 * Queues waiting tasks until the event fires. It then posts a resumption for each waiter whose
 * runner is still alive to the main loop, rather than resuming them inline.
 */
#include "platform/core/OneShotEvent.h"

#include <utility>

namespace barlo {

bool OneShotEvent::enqueue(TaskRunner& runner, std::coroutine_handle<> awaiting, OnCancel onCancel) {
    const auto generation = runner.beginWait(onCancel);
    // When beginWait yields no generation nothing is queued, yet returning true still keeps the
    // coroutine suspended.
    if (generation) {
        waiters_.push_back({runner.weak_from_this(), *generation, awaiting});
    }
    return true;
}

void OneShotEvent::signal() {
    // Only the first signal does anything; later calls return at once.
    if (signaled_) {
        return;
    }
    signaled_ = true;
    // A waiter whose task was cancelled meanwhile ignores its resumption.
    for (const Waiter& waiter : std::exchange(waiters_, {})) {
        // Waiters whose runner is already destroyed are skipped.
        if (auto runner = waiter.runner.lock()) {
            runner->loop().post([runner, generation = waiter.generation, handle = waiter.handle] {
                runner->endWait(generation, handle);
            });
        }
    }
}

} // namespace barlo

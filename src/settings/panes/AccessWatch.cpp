/*
 * Polls the accessibility trust flag in a coroutine started at construction, until the process is
 * trusted or the watch is gone.
 */
#include "settings/panes/AccessWatch.h"

#include "platform/core/Sleep.h"

namespace barlo {

AccessWatch::AccessWatch(RunLoop& loop, const Accessibility& accessibility)
    : accessibility_(accessibility), trusted_(accessibility.isProcessTrusted()),
      task_(spawn(loop, poll(weak_.getWeakPtr()))) {}

Task<> AccessWatch::poll(WeakPtr<AccessWatch> self) {
    // Checked after every pause, so a destroyed watch ends the loop untouched.
    while (self && !self->trusted_.get()) {
        self->trusted_.set(self->accessibility_.isProcessTrusted());
        auto pause = sleepFor(interval);
        co_await pause;
    }
}

} // namespace barlo

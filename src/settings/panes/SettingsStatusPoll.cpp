#include "settings/panes/SettingsStatusPoll.h"

#include "platform/core/Sleep.h"

namespace barlo {

SettingsStatusPoll::SettingsStatusPoll(RunLoop& loop, const Accessibility& accessibility, Preferences& preferences)
    : accessibility_(accessibility), preferences_(preferences), trusted_(accessibility.isProcessTrusted()),
      task_(spawn(loop, poll(weak_.getWeakPtr()))) {}

// The continuous clock keeps counting through sleep, so the first read after
// a wake comes at once.
Task<> SettingsStatusPoll::poll(WeakPtr<SettingsStatusPoll> self) {
    while (self) {
        self->read();
        auto pause = sleepFor(interval, {.clock = ClockKind::continuous});
        co_await pause;
    }
}

void SettingsStatusPoll::read() {
    preferences_.refreshLoginItemState();
    trusted_.set(accessibility_.isProcessTrusted());
}

} // namespace barlo

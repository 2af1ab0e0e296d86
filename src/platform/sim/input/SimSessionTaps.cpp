#include "platform/sim/input/SimSessionTaps.h"

#include <algorithm>

namespace barlo::sim {

std::unique_ptr<SimEventTap> SimSessionTaps::create(pid_t pid, EventMask mask, EventTap::Callback callback) {
    if (creationFails_ || !isTrusted_()) {
        return nullptr;
    }
    auto tap = std::make_unique<SimEventTap>(taps_, pid, mask, std::move(callback));
    taps_->insert(taps_->begin(), tap.get());
    return tap;
}

void SimSessionTaps::removeTapsOf(pid_t pid) {
    std::erase_if(*taps_, [pid](const SimEventTap* tap) { return tap->pid() == pid; });
}

// A callback may create or destroy taps; the event visits those that stood
// in the list when it arrived and are still there.
EventTap::Verdict SimSessionTaps::run(const InputEvent& event) {
    if (!isTrusted_()) {
        return EventTap::Verdict::pass;
    }
    const SimEventTap::List visiting = *taps_;
    for (SimEventTap* tap : visiting) {
        if (contains(tap) && tap->visit(event, slow_) == EventTap::Verdict::swallow) {
            return EventTap::Verdict::swallow;
        }
    }
    return EventTap::Verdict::pass;
}

bool SimSessionTaps::contains(const SimEventTap* tap) const {
    return std::find(taps_->begin(), taps_->end(), tap) != taps_->end();
}

} // namespace barlo::sim

/*
 * Decides what one tap does with an event, including the system's timeout of a slow callback.
 * visit reports a pending timeout first, before the enabled and mask checks. The destructor marks
 * the tap dead and removes it from the list if the list still exists.
 */
#include "platform/sim/input/SimEventTap.h"

#include "platform/sim/input/InputEventKinds.h"

#include <algorithm>

namespace barlo::sim {

SimEventTap::SimEventTap(std::weak_ptr<List> list, pid_t pid, EventMask mask, Callback callback)
    : list_(std::move(list)), pid_(pid), mask_(mask), callback_(std::move(callback)) {}

SimEventTap::~SimEventTap() {
    *alive_ = false;
    if (const auto list = list_.lock()) {
        std::erase(*list, this);
    }
}

EventTap::Verdict SimEventTap::visit(const InputEvent& event, bool slow) {
    // The notice is given once and then cleared. The tap stays disabled until setEnabled(true).
    if (timedOut_) {
        timedOut_ = false;
        callback_(EventType::tapDisabledByTimeout, event);
        return Verdict::pass;
    }
    if (!enabled_ || !maskHolds(mask_, event.type)) {
        return Verdict::pass;
    }
    // The callback's verdict is ignored here: the event always passes.
    if (slow) {
        // The system gives up waiting while the callback runs; the callback may end the tap.
        const auto alive = alive_;
        callback_(event.type, event);
        if (*alive) {
            enabled_ = false;
            timedOut_ = true;
        }
        return Verdict::pass;
    }
    return callback_(event.type, event);
}

} // namespace barlo::sim

#include "triggers/NetworkTrigger.h"

#include <algorithm>

namespace barlo {

void NetworkTrigger::observe(bool connected, ContinuousInstant now) {
    if (current != connected) {
        current = connected;
        changedAt = now;
    }
    if (!baseline && !quietUntil) {
        baseline = connected;
    }
}

void NetworkTrigger::quiet(ContinuousInstant until) { quietUntil = quietUntil ? std::max(*quietUntil, until) : until; }

std::optional<bool> NetworkTrigger::evaluate(ContinuousInstant now) {
    if (quietUntil) {
        if (now >= *quietUntil) {
            quietUntil.reset();
            baseline = current;
        }
        return std::nullopt;
    }
    if (differs() && now - *changedAt >= settleTime) {
        baseline = current;
        return current;
    }
    return std::nullopt;
}

std::optional<ContinuousInstant> NetworkTrigger::nextDeadline() const {
    if (quietUntil) {
        return quietUntil;
    }
    if (differs()) {
        return *changedAt + settleTime;
    }
    return std::nullopt;
}

} // namespace barlo

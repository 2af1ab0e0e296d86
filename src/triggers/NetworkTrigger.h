#pragma once

#include "triggers/TriggersLibrary.h"

#include "platform/core/Time.h"

#include <optional>

namespace barlo {

// Decides when a change of the network counts: it must last `settleTime`,
// and nothing counts before a quiet period ends, which takes the state of
// that moment as the normal one. Instants are on the continuous clock, so a
// sleep counts as time passing.
struct NetworkTrigger {
    static constexpr Duration settleTime = seconds(3);
    // After launch and after every wake.
    static constexpr Duration quietPeriod = seconds(15);

    // The connectivity last accepted as normal.
    std::optional<bool> baseline;
    // The connectivity last reported.
    std::optional<bool> current;
    std::optional<ContinuousInstant> changedAt;
    std::optional<ContinuousInstant> quietUntil;

    void observe(bool connected, ContinuousInstant now);
    // Extends the quiet period to `until` at least.
    void quiet(ContinuousInstant until);
    // The connectivity to announce now (false: lost, true: restored), if any.
    std::optional<bool> evaluate(ContinuousInstant now);
    // When `evaluate` may next have something to say.
    std::optional<ContinuousInstant> nextDeadline() const;

    bool operator==(const NetworkTrigger&) const = default;

private:
    bool differs() const { return current && baseline && *current != *baseline && changedAt; }
};

} // namespace barlo

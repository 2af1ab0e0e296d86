/*
 * Answers from the first query only and caches the result; a missing or empty list of descriptions
 * counts as no power source.
 */
#include "settings/panes/PowerSourceCheck.h"

namespace barlo {

bool PowerSourceCheck::hasPowerSource() {
    if (!answer_) {
        const auto sources = powerSources_.copyPowerSourceDescriptions();
        answer_ = sources && !sources->empty();
    }
    return *answer_;
}

} // namespace barlo

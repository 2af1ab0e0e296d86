/*
 * Reads and writes the two status-item spacing keys in the global preferences as a pair. A step is
 * recognized only when both keys hold its value. apply and reset change both keys before a single
 * synchronize.
 */
#include "settings/SystemSpacingStore.h"

#include <cmath>

namespace barlo {

std::optional<SpacingStep> SystemSpacingStore::current() const {
    const auto spacing = number(spacingKey);
    const auto padding = number(selectionPaddingKey);
    // Both absent means the system default. One absent and one set matches no step below, since
    // nullopt never equals a step's value.
    if (!spacing && !padding) {
        return SpacingStep::defaultStep;
    }
    // The default step is handled above. Spacing 8 with padding 8 gives tighter; 8 with 4 gives
    // nothing, which means custom.
    for (const SpacingStep step : {SpacingStep::tighter, SpacingStep::tightest}) {
        if (spacing == SpacingSteps::value(step) && padding == SpacingSteps::value(step)) {
            return step;
        }
    }
    return std::nullopt;
}

void SystemSpacingStore::apply(SpacingStep step) {
    const auto value = SpacingSteps::value(step);
    // The default step has no value, so applying it is a reset.
    if (!value) {
        reset();
        return;
    }
    globalPreferences_.setValue(spacingKey, PropertyValue(*value));
    globalPreferences_.setValue(selectionPaddingKey, PropertyValue(*value));
    globalPreferences_.synchronize();
}

void SystemSpacingStore::reset() {
    globalPreferences_.setValue(spacingKey, std::nullopt);
    globalPreferences_.setValue(selectionPaddingKey, std::nullopt);
    globalPreferences_.synchronize();
}

std::optional<std::int64_t> SystemSpacingStore::number(const char* key) const {
    const auto value = globalPreferences_.copyValue(key);
    if (!value) {
        return std::nullopt;
    }
    // Integers are taken as stored. A real truncates toward zero, so 8.9 reads as 8 and matches
    // tighter.
    if (const auto* integer = value->get<std::int64_t>()) {
        return *integer;
    }
    // A real's whole part; one beyond any integer counts as no number.
    if (const auto* real = value->get<double>(); real && std::fabs(*real) < 9.0e18) {
        return static_cast<std::int64_t>(*real);
    }
    return std::nullopt;
}

} // namespace barlo

/*
 * Maps steps to footer numbers and neighbours by raw value; next of tryIt gives raw 3, which is
 * not below total, so nothing.
 */
#include "onboarding/WelcomeStep.h"

namespace barlo::WelcomeSteps {

int number(WelcomeStep step) { return static_cast<int>(step) + 1; }

std::optional<WelcomeStep> next(WelcomeStep step) {
    const int raw = static_cast<int>(step) + 1;
    return raw < total ? std::optional(static_cast<WelcomeStep>(raw)) : std::nullopt;
}

std::optional<WelcomeStep> previous(WelcomeStep step) {
    const int raw = static_cast<int>(step) - 1;
    return raw >= 0 ? std::optional(static_cast<WelcomeStep>(raw)) : std::nullopt;
}

} // namespace barlo::WelcomeSteps

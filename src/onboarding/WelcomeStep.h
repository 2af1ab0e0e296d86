#pragma once

#include "onboarding/OnboardingLibrary.h"

#include <optional>

namespace barlo {

// The steps of the welcome guide, in order; the raw values are 0, 1 and 2.
enum class WelcomeStep { intro, choose, tryIt };

namespace WelcomeSteps {

constexpr int total = 3;

// The number the footer shows: the raw value plus one.
int number(WelcomeStep step);
// Nothing past the last step, or before the first.
std::optional<WelcomeStep> next(WelcomeStep step);
std::optional<WelcomeStep> previous(WelcomeStep step);

} // namespace WelcomeSteps

} // namespace barlo

#pragma once

#include "onboarding/OnboardingLibrary.h"

#include "platform/UserDefaults.h"

namespace barlo {

// Set once the guide has been shown by itself, at a first launch.
constexpr const char* welcomeShownKey = "welcomeShown";

// Whether this launch is the first: the guide was never shown by itself, and
// no earlier run calibrated the divider. An installation of a version before
// the guide has calibrated widths and never sees it by itself.
bool shouldShowWelcome(const UserDefaults& defaults);

} // namespace barlo

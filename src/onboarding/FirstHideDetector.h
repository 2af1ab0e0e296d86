#pragma once

#include "onboarding/OnboardingLibrary.h"

namespace barlo {

// Where the try-it step stands: the user has hidden the icons once while the
// guide was open (done), or not yet, with the icons hidden or shown now.
enum class TryItPhase { shown, hiddenNow, done };

// Watches the hiding state for the user's first hide while the guide is open.
struct FirstHideDetector {
    // The hiding state last seen.
    bool lastIsHidden = true;
    // A change from shown to hidden was seen; never goes back.
    bool didHide = false;

    void observe(bool isHidden);
    TryItPhase phase() const;

    bool operator==(const FirstHideDetector&) const = default;
};

} // namespace barlo

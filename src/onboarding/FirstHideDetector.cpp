/*
 * Counts a hide only on a change from shown to hidden, so a detector that starts hidden needs a
 * show first.
 */
#include "onboarding/FirstHideDetector.h"

namespace barlo {

void FirstHideDetector::observe(bool isHidden) {
    if (isHidden && !lastIsHidden) {
        didHide = true;
    }
    lastIsHidden = isHidden;
}

TryItPhase FirstHideDetector::phase() const {
    if (didHide) {
        return TryItPhase::done;
    }
    return lastIsHidden ? TryItPhase::hiddenNow : TryItPhase::shown;
}

} // namespace barlo

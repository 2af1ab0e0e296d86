#pragma once

#include "hiding/CalibrationCandidates.h"
#include "hiding/CollapseSequence.h"

namespace barlo::testing {

// The widest main screen the tests collapse on.
inline constexpr double widestTestScreen = 2560;

// One calibration at its longest: the settle after the shown length, then
// every width the search can try, each held candidateSettle.
inline Duration longestCalibration(double screenWidth = widestTestScreen) {
    return calibrationStartSettle + maxCalibrationSteps(screenWidth) * candidateSettle;
}

// From applyState() in the collapsed state until the collapse sequence has
// surely ended, whichever way it goes: calibrate, verify and be rejected,
// retry, recalibrate, and verify a last time.
inline Duration untilCollapseSettles(double screenWidth = widestTestScreen) {
    return 2 * longestCalibration(screenWidth) + 3 * collapseSettle;
}

} // namespace barlo::testing

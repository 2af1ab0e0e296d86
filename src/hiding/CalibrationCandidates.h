#pragma once

#include "hiding/HidingLibrary.h"

#include <array>
#include <vector>

namespace barlo {

// The fractions of the main screen's width tried first as collapsed widths,
// widest first: from the whole screen down to the smallest width Barlo
// collapses to. The search then narrows down between the last one the menu
// bar rejected and the first it honoured (CandidateSearch).
inline constexpr std::array<double, 4> candidateFractions{1.0, 0.5, 0.25, 0.08};
// The always-hidden divider's collapsed width when nothing was calibrated.
inline constexpr double alwaysHiddenFallbackFraction = 0.28;
// The collapsed width used without a reading of the divider; never stored.
inline constexpr double uncalibratedFraction = 0.2;
// Assumed when there is no main screen.
inline constexpr double fallbackScreenWidth = 1512;

// floor(screenWidth × fraction) for every candidate fraction, in order.
std::vector<double> candidateWidths(double screenWidth);

// How many widths a calibration tries at most on a screen this wide: every
// candidate, then halving the widest gap between two of them down to a point.
int maxCalibrationSteps(double screenWidth);

} // namespace barlo

#pragma once

#include "hiding/HidingLibrary.h"

#include <array>
#include <vector>

namespace barlo {

// The fractions of the main screen's width tried as collapsed widths, widest first.
inline constexpr std::array<double, 7> candidateFractions{0.32, 0.28, 0.24, 0.20, 0.16, 0.12, 0.08};
// The always-hidden divider's collapsed width when nothing was calibrated.
inline constexpr double alwaysHiddenFallbackFraction = 0.28;
// The collapsed width used without a reading of the divider; never stored.
inline constexpr double uncalibratedFraction = 0.2;
// Assumed when there is no main screen.
inline constexpr double fallbackScreenWidth = 1512;

// floor(screenWidth × fraction) for every candidate fraction, in order.
std::vector<double> candidateWidths(double screenWidth);

} // namespace barlo

/*
 * Derives the calibration ladder from a screen width, and bounds how many widths a calibration can
 * try.
 */
#include "hiding/CalibrationCandidates.h"

#include <cmath>

namespace barlo {

std::vector<double> candidateWidths(double screenWidth) {
    std::vector<double> widths;
    for (const double fraction : candidateFractions) {
        widths.push_back(std::floor(screenWidth * fraction));
    }
    return widths;
}

int maxCalibrationSteps(double screenWidth) {
    const std::vector<double> widths = candidateWidths(screenWidth);
    double widestGap = 0;
    for (std::size_t i = 1; i < widths.size(); ++i) {
        widestGap = std::max(widestGap, widths[i - 1] - widths[i]);
    }
    int halvings = 0;
    // Example: for 1512, the widths are 1512, 756, 378, 120. The widest gap is 756; ten halvings
    // bring it to 1, so the result is 4 + 10 = 14.
    for (double gap = widestGap; gap > 1; gap = std::ceil(gap / 2)) {
        ++halvings;
    }
    return static_cast<int>(widths.size()) + halvings;
}

} // namespace barlo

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

} // namespace barlo

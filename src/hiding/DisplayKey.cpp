#include "hiding/DisplayKey.h"

#include "platform/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace barlo {

namespace {

// Truncated toward zero; a size that is not a number reads as 0 and one
// beyond the integers as their limit, instead of an undefined conversion.
std::string integerPart(double value) {
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    if (std::isnan(value)) {
        return formatInteger(0);
    }
    if (value >= static_cast<double>(largest)) {
        return formatInteger(largest);
    }
    if (value <= -static_cast<double>(largest)) {
        return formatInteger(-largest);
    }
    return formatInteger(static_cast<std::int64_t>(std::trunc(value)));
}

} // namespace

std::string displayKey(const std::vector<ScreenInfo>& screens) {
    std::string key;
    for (const ScreenInfo& screen : screens) {
        if (!key.empty()) {
            key += "|";
        }
        key += integerPart(screen.frame.size.width) + "x" + integerPart(screen.frame.size.height) + "@" +
               integerPart(screen.frame.origin.x);
    }
    return key;
}

} // namespace barlo

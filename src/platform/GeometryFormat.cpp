#include "platform/GeometryFormat.h"

#include "platform/NumberFormat.h"

namespace barlo {

namespace {

// Enough digits that every double reads back unchanged.
constexpr int significantDigits = 17;

std::string pair(double first, double second) {
    return "{" + formatSignificant(first, significantDigits) + ", " + formatSignificant(second, significantDigits) +
           "}";
}

} // namespace

std::string stringFromRect(const Rect& rect) {
    return "{" + pair(rect.origin.x, rect.origin.y) + ", " + pair(rect.size.width, rect.size.height) + "}";
}

} // namespace barlo

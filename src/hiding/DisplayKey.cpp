#include "hiding/DisplayKey.h"

#include "platform/NumberFormat.h"

#include <cmath>

namespace barlo {

namespace {

std::string integerPart(double value) { return formatInteger(static_cast<std::int64_t>(std::trunc(value))); }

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

/*
 * Formats numbers locale-independently with std::to_chars into stack buffers sized for each
 * notation.
 */
#include "platform/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace barlo {

std::string formatFixed(double value, int decimals) {
    // NaN and infinity are handled before to_chars, so their spelling is always "nan", "-nan",
    // "inf" or "-inf".
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // 512 characters hold the up to 309 integer digits of a finite double, with room for decimals.
    std::array<char, 512> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc{}) {
        return "inf";
    }
    return {buffer.data(), result.ptr};
}

std::string formatFloat(double value) { return formatFixed(value, 6); }

std::string formatShortest(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string formatShortestDecimal(double value) {
    if (!std::isfinite(value)) {
        return formatShortest(value);
    }
    std::array<char, 512> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    std::string text(buffer.data(), result.ptr);
    // In fixed notation a whole number has no point, so ".0" is appended: 22 becomes "22.0".
    if (text.find('.') == std::string::npos) {
        text += ".0";
    }
    return text;
}

std::string formatSignificant(double value, int significantDigits) {
    std::array<char, 512> buffer{};
    // General notation picks fixed or exponent form as %g does and drops trailing zeros: 1512 with
    // 17 digits gives "1512".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                                      significantDigits);
    return {buffer.data(), result.ptr};
}

std::string formatInteger(std::int64_t value) {
    // 24 characters fit the 20 characters of the most negative int64.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

} // namespace barlo

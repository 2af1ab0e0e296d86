/*
 * Converts a stored PropertyValue to a bool, integer, double or string, whatever type it actually
 * holds. Text is parsed leniently: leading whitespace is skipped, parsing stops at the first
 * character that does not fit, and unparseable text gives zero or false. A value of any other type
 * gives zero, false or nothing.
 */
#include "platform/sim/defaults/DefaultsConversion.h"

#include "platform/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace barlo::sim {

namespace {

// Skips the same six characters that C's isspace treats as space in the C locale.
std::string_view trimLeadingSpace(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' ||
                             text.front() == '\r' || text.front() == '\f' || text.front() == '\v')) {
        text.remove_prefix(1);
    }
    return text;
}

// Sign and leading zeros are dropped, then the first character decides. Example: "  -007" becomes
// "7", so true; "0" and "000" become empty, so false; "yes" and "True" are true, "no" is false.
bool stringBool(std::string_view text) {
    text = trimLeadingSpace(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.front() == '0') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    const char first = text.front();
    return first == 'Y' || first == 'y' || first == 'T' || first == 't' || (first >= '1' && first <= '9');
}

// NaN gives 0. The literal rounds to 2^63 as a double, so `>= upper` catches every value past the
// maximum. Otherwise the value truncates toward zero: -2.7 gives -2.
std::int64_t clampToInteger(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double upper = 9223372036854775807.0;
    if (value >= upper) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -upper) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(std::trunc(value));
}

// Digits are read until the first non-digit: "42abc" gives 42, "abc" gives 0. Example:
// "-9223372036854775808" trips the overflow guard on its last digit and returns the minimum
// through that branch.
std::int64_t stringInteger(std::string_view text) {
    text = trimLeadingSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t result = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        const int digit = c - '0';
        // Guarantees result * 10 + digit stays within the maximum before it is computed.
        if (result > (std::numeric_limits<std::int64_t>::max() - digit) / 10) {
            return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        }
        result = result * 10 + digit;
    }
    return negative ? -result : result;
}

double stringDouble(std::string_view text) {
    text = trimLeadingSpace(text);
    // A leading '+' is stripped because from_chars rejects it, while it accepts '-'.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double result = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), result, std::chars_format::general);
    // A parse failure or an out-of-range result gives 0.0; trailing text after a valid number is
    // ignored, so "3.5kg" gives 3.5.
    return parsed.ec == std::errc{} ? result : 0.0;
}

} // namespace

// A number is true when nonzero; NaN compares unequal to zero, so it counts as true.
bool boolFromValue(const PropertyValue& value) {
    if (const auto* flag = value.get<bool>()) {
        return *flag;
    }
    if (const auto* integer = value.get<std::int64_t>()) {
        return *integer != 0;
    }
    if (const auto* real = value.get<double>()) {
        return *real != 0.0;
    }
    if (const auto* text = value.get<std::string>()) {
        return stringBool(*text);
    }
    return false;
}

std::int64_t integerFromValue(const PropertyValue& value) {
    if (const auto* flag = value.get<bool>()) {
        return *flag ? 1 : 0;
    }
    if (const auto* integer = value.get<std::int64_t>()) {
        return *integer;
    }
    if (const auto* real = value.get<double>()) {
        return clampToInteger(*real);
    }
    if (const auto* text = value.get<std::string>()) {
        return stringInteger(*text);
    }
    return 0;
}

double doubleFromValue(const PropertyValue& value) {
    if (const auto* flag = value.get<bool>()) {
        return *flag ? 1.0 : 0.0;
    }
    if (const auto* integer = value.get<std::int64_t>()) {
        return static_cast<double>(*integer);
    }
    if (const auto* real = value.get<double>()) {
        return *real;
    }
    if (const auto* text = value.get<std::string>()) {
        return stringDouble(*text);
    }
    return 0.0;
}

// Unlike the numeric conversions, a value of any other type gives nothing instead of a fallback.
std::optional<std::string> stringFromValue(const PropertyValue& value) {
    if (const auto* text = value.get<std::string>()) {
        return *text;
    }
    if (const auto* flag = value.get<bool>()) {
        return *flag ? "1" : "0";
    }
    if (const auto* integer = value.get<std::int64_t>()) {
        return formatInteger(*integer);
    }
    if (const auto* real = value.get<double>()) {
        return formatShortest(*real);
    }
    return std::nullopt;
}

} // namespace barlo::sim

#pragma once

#include "platform/PropertyValue.h"
#include "platform/sim/SimMacOnly.h"

#include <cstdint>
#include <optional>
#include <string>

namespace barlo::sim {

// How user defaults turn a stored value into the type a getter asks for,
// as NSNumber and NSString do. Values of other kinds (data, dates, arrays,
// dictionaries) read as false, 0 and nothing.

// Numbers: non-zero. Strings: true when, after leading spaces, an optional
// sign and zeros, they start with Y, y, T, t or a digit 1–9.
bool boolFromValue(const PropertyValue& value);
// Reals truncate toward zero (clamped to the integer range); strings read
// their leading decimal integer, 0 when there is none.
std::int64_t integerFromValue(const PropertyValue& value);
// Strings read their leading decimal number in the C locale, 0.0 when there is none.
double doubleFromValue(const PropertyValue& value);
// Strings as they are; numbers as their shortest text ("5", "0.25", "1" for true).
std::optional<std::string> stringFromValue(const PropertyValue& value);

} // namespace barlo::sim

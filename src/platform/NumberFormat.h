#pragma once

#include <cstdint>
#include <string>

namespace barlo {

// Numbers rendered into text never follow the process locale: log lines,
// reports and stored text read the same on every Mac.

// `value` with exactly `decimals` digits after a decimal point, as printf's "%.Nf".
std::string formatFixed(double value, int decimals);
// As C's "%f": six decimals ("483.000000").
std::string formatFloat(double value);
// The fewest digits that read back as the same double ("0.1", "483", "1e+20").
std::string formatShortest(double value);
// The fewest digits that read back as the same double, in plain decimal
// notation with at least one fractional digit ("22.0", "483.5", "0.1").
std::string formatShortestDecimal(double value);
// As printf's "%.Ng" with N = `significantDigits` ("1512", "0.10000000000000001").
std::string formatSignificant(double value, int significantDigits);
std::string formatInteger(std::int64_t value);

} // namespace barlo

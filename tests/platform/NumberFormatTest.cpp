/*
 * Checks the number formatters, which must give C-locale output while the process runs under a
 * decimal-comma locale. formatFloat should match %f, formatShortest gives the fewest digits that
 * read back, formatShortestDecimal always keeps a fractional digit and never uses an exponent, and
 * formatSignificant matches %.Ng. The two sweep tests switch only the calling thread to a C locale
 * with uselocale, build the printf reference strings, and restore the previous locale afterwards.
 * The first test shows that the process locale really writes a comma; otherwise the checks would
 * prove nothing.
 */
#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <string>

namespace barlo {
namespace {

// The test entry runs every test under de_DE.UTF-8 after QApplication has
// applied it; make sure it really did, or the checks below prove nothing.
TEST(NumberFormat, ProcessLocaleReallyWritesADecimalComma) {
    // 16 bytes is ample for "1,5" and its terminator.
    char buffer[16];
    // snprintf follows the process's numeric locale, so under the decimal-comma locale this writes
    // "1,5".
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    ASSERT_STREQ(buffer, "1,5") << "the decimal-comma locale is missing: run scripts/setup.sh";
}

struct FloatCase {
    double value;
    std::string expected;
};

class FormatFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloat, RendersAsCDoesInTheCLocale) { EXPECT_EQ(formatFloat(GetParam().value), GetParam().expected); }

// At six decimals 1e-7 becomes 0.000000 and 0.0000015 is expected as 0.000002; negative zero keeps
// its sign, and infinity and NaN are written as inf and nan.
INSTANTIATE_TEST_SUITE_P(Cases, FormatFloat,
                         ::testing::Values(FloatCase{483, "483.000000"}, FloatCase{0.25, "0.250000"},
                                           FloatCase{-12.5, "-12.500000"}, FloatCase{1e-7, "0.000000"},
                                           FloatCase{0.0000015, "0.000002"}, FloatCase{-0.0, "-0.000000"},
                                           FloatCase{1234567.125, "1234567.125000"},
                                           FloatCase{std::numeric_limits<double>::infinity(), "inf"},
                                           FloatCase{std::numeric_limits<double>::quiet_NaN(), "nan"}));

TEST(NumberFormat, MatchesPrintfInTheCLocaleOverAWideRange) {
    // uselocale changes the locale for this thread only, so snprintf below writes a '.'; the
    // previous locale is put back after the loop.
    const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = ::uselocale(cLocale);
    double value = 1e-9;
    // The value starts at 1e-9 and is multiplied by -1.173 each step, so its sign alternates and
    // after 400 steps its magnitude reaches about 4e18; a 512-byte buffer holds any of these in
    // %f.
    for (int step = 0; step < 400; ++step, value *= -1.173) {
        char expected[512];
        std::snprintf(expected, sizeof expected, "%f", value);
        // EXPECT rather than ASSERT keeps the loop going after a mismatch, so the locale is still
        // restored; the value is printed with any failure.
        EXPECT_EQ(formatFloat(value), expected) << value;
    }
    ::uselocale(previous);
    ::freelocale(cLocale);
}

class FormatShortest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatShortest, WritesTheFewestDigitsThatReadBack) {
    EXPECT_EQ(formatShortest(GetParam().value), GetParam().expected);
}

// 1e20 switches to exponent form, while 1/3 needs 16 digits to read back exactly.
INSTANTIATE_TEST_SUITE_P(Cases, FormatShortest,
                         ::testing::Values(FloatCase{483, "483"}, FloatCase{0.1, "0.1"}, FloatCase{-12.5, "-12.5"},
                                           FloatCase{1e20, "1e+20"}, FloatCase{1.0 / 3, "0.3333333333333333"},
                                           FloatCase{-0.0, "-0"},
                                           FloatCase{std::numeric_limits<double>::infinity(), "inf"}));

class FormatShortestDecimal : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatShortestDecimal, KeepsAFractionalDigitAndNoExponent) {
    EXPECT_EQ(formatShortestDecimal(GetParam().value), GetParam().expected);
}

// Large whole numbers such as 100000 stay in plain notation with ".0" appended, and zero becomes
// "0.0".
INSTANTIATE_TEST_SUITE_P(Cases, FormatShortestDecimal,
                         ::testing::Values(FloatCase{22, "22.0"}, FloatCase{483, "483.0"}, FloatCase{0.1, "0.1"},
                                           FloatCase{100000, "100000.0"}, FloatCase{969.5, "969.5"},
                                           FloatCase{-1, "-1.0"}, FloatCase{1.0 / 3, "0.3333333333333333"},
                                           FloatCase{0, "0.0"}));

TEST(NumberFormat, SignificantDigitsMatchPrintfInTheCLocale) {
    const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = ::uselocale(cLocale);
    double value = 1e-9;
    for (int step = 0; step < 400; ++step, value *= -1.173) {
        char expected[512];
        // 17 significant digits is the %g precision compared here, in the same C-locale sweep as
        // above.
        std::snprintf(expected, sizeof expected, "%.17g", value);
        EXPECT_EQ(formatSignificant(value, 17), expected) << value;
    }
    ::uselocale(previous);
    ::freelocale(cLocale);
}

TEST(NumberFormat, FixedDecimalsAndIntegers) {
    // Rounding to 2 decimals turns 0.3456 into 0.35; with 0 decimals no decimal point is written.
    EXPECT_EQ(formatFixed(0.3456, 2), "0.35");
    EXPECT_EQ(formatFixed(2.0, 0), "2");
    EXPECT_EQ(formatInteger(-1835008), "-1835008");
    // The most negative int64 has no positive counterpart in int64, yet it must print in full.
    EXPECT_EQ(formatInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

} // namespace
} // namespace barlo

/*
 * Checks three text and time conversions: `stringFromRect` against a table of rectangles,
 * `seconds()` turning a double into a `Duration`, and `dateDescription` writing a wall instant in
 * UTC. Each parameter struct's `PrintTo` writes only the case name, so gtest reports a failing
 * case by that name instead of dumping its fields.
 */
#include "platform/DateFormat.h"
#include "platform/GeometryFormat.h"
#include "platform/core/Time.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ostream>
#include <string>

namespace barlo {
namespace {

struct RectCase {
    std::string name;
    Rect rect;
    std::string expected;
};

void PrintTo(const RectCase& rectCase, std::ostream* out) { *out << rectCase.name; }

class StringFromRect : public ::testing::TestWithParam<RectCase> {};

TEST_P(StringFromRect, WritesTheFormOfTheFoundationFunction) {
    EXPECT_EQ(stringFromRect(GetParam().rect), GetParam().expected);
}

// The "tenth" case expects 0.1 written to seventeen significant digits, so the form is expected to
// carry every digit of the double rather than the shortest spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringFromRect,
    ::testing::Values(RectCase{"zero", Rect{}, "{{0, 0}, {0, 0}}"},
                      RectCase{"screen", {{0, 0}, {1512, 982}}, "{{0, 0}, {1512, 982}}"},
                      RectCase{"halves", {{1356.5, 958}, {22, 24.25}}, "{{1356.5, 958}, {22, 24.25}}"},
                      RectCase{"leftOfThePrimary", {{-1920, -98}, {1920, 1080}}, "{{-1920, -98}, {1920, 1080}}"},
                      RectCase{"tenth", {{0.1, 0}, {0, 0}}, "{{0.10000000000000001, 0}, {0, 0}}"}),
    testing::CaseName());

struct SecondsCase {
    std::string name;
    double seconds;
    Duration expected;
};

void PrintTo(const SecondsCase& secondsCase, std::ostream* out) { *out << secondsCase.name; }

class SecondsToDuration : public ::testing::TestWithParam<SecondsCase> {};

// Stored delays reach this conversion unchecked: none may be undefined.
TEST_P(SecondsToDuration, SaturatesWhatNoDurationHolds) { EXPECT_EQ(seconds(GetParam().seconds), GetParam().expected); }

// 1e10 seconds is expected to clamp to `longestDuration`, just as the infinities do, each keeping
// its sign; NaN has no side to clamp to and is expected to become zero.
INSTANTIATE_TEST_SUITE_P(Cases, SecondsToDuration,
                         ::testing::Values(SecondsCase{"quarter", 0.25, std::chrono::milliseconds(250)},
                                           SecondsCase{"negative", -2, std::chrono::seconds(-2)},
                                           SecondsCase{"beyondTheClock", 1e10, longestDuration},
                                           SecondsCase{"infinite", HUGE_VAL, longestDuration},
                                           SecondsCase{"negativeInfinite", -HUGE_VAL, -longestDuration},
                                           SecondsCase{"notANumber", NAN, Duration::zero()}),
                         testing::CaseName());

TEST(DateDescription, WritesUtcToTheSecond) {
    namespace c = std::chrono;
    // The 900 milliseconds are dropped: 09:30:07.9 is expected as 09:30:07, so the seconds are
    // cut, not rounded up.
    const WallInstant instant =
        c::sys_days{c::year{2025} / c::June / 1} + c::hours{9} + c::minutes{30} + c::seconds{7} + c::milliseconds{900};
    EXPECT_EQ(dateDescription(instant), "2025-06-01 09:30:07 +0000");
}

} // namespace
} // namespace barlo

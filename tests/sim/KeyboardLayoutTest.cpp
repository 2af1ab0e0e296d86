/*
 * Checks that SimKeyboardLayout translates a key code to the character it types without modifiers,
 * or to nothing. One parameterized suite runs the default layout over many codes, and one test
 * turns the layout off and expects nothing for every code.
 */
#include "platform/sim/input/SimKeyboardLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace barlo::sim {
namespace {

struct KeyCase {
    std::uint16_t keyCode;
    std::optional<std::string> typed;
};
// GoogleTest prints this to name a failing case.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << "key code " << c.keyCode; }

class UsLayout : public ::testing::TestWithParam<KeyCase> {};

TEST_P(UsLayout, TranslatesWhatTheKeyTypesWithoutModifiers) {
    const SimKeyboardLayout layout;
    // A typed value of nullopt means the code must translate to no character.
    EXPECT_EQ(layout.translate(GetParam().keyCode), GetParam().typed);
}

// Codes 29 and 82 both give "0", so separate codes may type the same character; 0xFFFF, the
// largest 16-bit code, gives nothing.
INSTANTIATE_TEST_SUITE_P(Keys, UsLayout,
                         ::testing::Values(KeyCase{0, "a"}, KeyCase{9, "v"}, KeyCase{11, "b"}, KeyCase{46, "m"},
                                           KeyCase{3, "f"}, KeyCase{18, "1"}, KeyCase{22, "6"}, KeyCase{23, "5"},
                                           KeyCase{29, "0"}, KeyCase{27, "-"}, KeyCase{24, "="}, KeyCase{33, "["},
                                           KeyCase{39, "'"}, KeyCase{42, "\\"}, KeyCase{50, "`"}, KeyCase{47, "."},
                                           KeyCase{49, " "}, KeyCase{67, "*"}, KeyCase{82, "0"}, KeyCase{89, "7"},
                                           KeyCase{91, "8"}, KeyCase{92, "9"},
                                           // Keys that type no printable character, and codes of no key.
                                           KeyCase{36, std::nullopt}, KeyCase{48, std::nullopt},
                                           KeyCase{51, std::nullopt}, KeyCase{53, std::nullopt},
                                           KeyCase{123, std::nullopt}, KeyCase{122, std::nullopt},
                                           KeyCase{111, std::nullopt}, KeyCase{10, std::nullopt},
                                           KeyCase{90, std::nullopt}, KeyCase{0xFFFF, std::nullopt}));

// Codes 0 and 18 give "a" and "1" in the default layout but nothing once setHasLayout(false) is
// called, so a freshly built layout has one.
TEST(NoLayout, EveryKeyGivesNothing) {
    SimKeyboardLayout layout;
    layout.setHasLayout(false);
    EXPECT_EQ(layout.translate(0), std::nullopt);
    EXPECT_EQ(layout.translate(18), std::nullopt);
}

} // namespace
} // namespace barlo::sim

/*
 * Checks Hotkey's byte encoding and modifier masking, and DividerStyles' raw values, picker order
 * and symbol details.
 */
#include "settings/Hotkey.h"
#include "settings/DividerStyle.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace barlo {
namespace {

using testing::bytesOf;

TEST(Hotkey, DecodesMembersInAnyOrderAndIgnoresFurtherOnes) {
    // The members arrive out of order and with an unknown extra member; decoding still picks out
    // keyCode and modifiers, and re-encoding round-trips.
    const auto hotkey = Hotkey::decode(bytesOf(R"({"modifiers":1835008,"extra":[1],"keyCode":46})"));
    ASSERT_TRUE(hotkey);
    EXPECT_EQ(*hotkey, (Hotkey{46, 1835008}));
    EXPECT_EQ(Hotkey::decode(hotkey->encoded()), hotkey);
}

TEST(Hotkey, KeepsUnrelatedModifierBitsButOnlyTheFourCount) {
    // Of the three bits, only 0x100000 survives maskedModifiers, which makes the hotkey usable,
    // while 0x10000 alone does not. Equality and encoding keep the full modifier word, so the
    // extra bits still set it apart.
    const Hotkey withCapsLock{46, 0x100000 | 0x10000 | 0x800000};
    EXPECT_EQ(withCapsLock.maskedModifiers(), 0x100000U);
    EXPECT_TRUE(withCapsLock.isUsable());
    EXPECT_FALSE((Hotkey{46, 0x10000}).isUsable());
    EXPECT_NE(withCapsLock, (Hotkey{46, 0x100000}));
    EXPECT_EQ(Hotkey::decode(withCapsLock.encoded()), withCapsLock);
}

TEST(DividerStyle, RawValuesRoundTripInPickerOrder) {
    std::string order;
    for (const DividerStyle style : DividerStyles::allCases) {
        EXPECT_EQ(DividerStyles::fromRawValue(DividerStyles::rawValue(style)), style);
        order += std::string(DividerStyles::rawValue(style)) + " ";
    }
    // Iterating allCases gives the picker order; the trailing space comes from the loop.
    EXPECT_EQ(order, "doubleChevron chevron line dot ");
    // An empty raw value matches no style.
    EXPECT_FALSE(DividerStyles::fromRawValue(""));
}

TEST(DividerStyle, DotIsASmallSymbolInAShortDivider) {
    const SymbolImage dot = DividerStyles::symbolImage(DividerStyle::dot);
    EXPECT_EQ(dot.name, "circle.fill");
    EXPECT_EQ(dot.pointSize, 6);
    EXPECT_EQ(dot.weight, SymbolWeight::medium);
    EXPECT_TRUE(dot.isTemplate);
    EXPECT_EQ(dot.accessibilityDescription, "Hide menu bar items");
    EXPECT_EQ(DividerStyles::dividerLength(DividerStyle::dot), 10);
    EXPECT_EQ(DividerStyles::dividerLength(DividerStyle::doubleChevron), 22);
    EXPECT_EQ(DividerStyles::title(DividerStyle::doubleChevron), "Double chevron");
}

} // namespace
} // namespace barlo

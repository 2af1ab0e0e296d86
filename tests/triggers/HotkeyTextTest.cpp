/*
 * Tests how a hotkey becomes the text a person reads and a menu item's key equivalent, using the
 * simulated keyboard layout as a US layout. displayString writes the modifier symbols in a fixed
 * order and then the key's name. keyName falls back to fixed names for special keys when no layout
 * is available. menuKeyEquivalent gives the character a menu uses for the key, and presentHotkey
 * puts either that character or the display text on a MenuItem.
 */
#include "triggers/HotkeyText.h"
#include "platform/InputEvent.h"
#include "platform/sim/input/SimKeyboardLayout.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace barlo::testing {
namespace {

using testing::PrintTo;

constexpr std::uint64_t controlOptionCommandFlags =
    ModifierFlag::control | ModifierFlag::option | ModifierFlag::command;

struct DisplayCase {
    const char* name;
    Hotkey hotkey;
    const char* text;
};

class DisplayStrings : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayStrings, ReadModifiersInFixedOrderThenTheKey) {
    const sim::SimKeyboardLayout usLayout;
    EXPECT_EQ(displayString(GetParam().hotkey, usLayout), GetParam().text);
}

// Symbols always come in the order ⌃⌥⇧⌘, whatever order the flags were combined in, and caps lock
// and function bits add nothing. A key code the layout does not know, including one past 16 bits
// such as 0x10000 + 46, shows as ?.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayStrings,
    ::testing::Values(DisplayCase{"commandSpace", {49, ModifierFlag::command}, "⌘Space"},
                      DisplayCase{"controlShiftReturn", {36, ModifierFlag::control | ModifierFlag::shift}, "⌃⇧↩"},
                      DisplayCase{"optionF12", {111, ModifierFlag::option}, "⌥F12"},
                      DisplayCase{"letterFromTheLayoutInUpperCase", {46, controlOptionCommandFlags}, "⌃⌥⌘M"},
                      DisplayCase{"recordedExtraBitsIgnored",
                                  {46, controlOptionCommandFlags | ModifierFlag::capsLock | ModifierFlag::function},
                                  "⌃⌥⌘M"},
                      DisplayCase{"allFourInOrder", {3, 0x1E0000}, "⌃⌥⇧⌘F"},
                      DisplayCase{"digit", {18, ModifierFlag::command}, "⌘1"},
                      DisplayCase{"unknownKey", {0xFFFF, ModifierFlag::command}, "⌘?"},
                      DisplayCase{
                          "codeBeyondSixteenBitsNamesNoKeyOfTheLayout", {0x10000 + 46, ModifierFlag::command}, "⌘?"}),
    CaseName());

// Without a layout, letters become ?, while Space and the function keys keep their fixed names.
TEST(KeyName, WithoutALayoutOnlyTheFixedNamesRemain) {
    sim::SimKeyboardLayout layout;
    layout.setHasLayout(false);
    EXPECT_EQ(keyName(46, layout), "?");
    EXPECT_EQ(keyName(49, layout), "Space");
    EXPECT_EQ(keyName(96, layout), "F5");
}

struct EquivalentCase {
    const char* name;
    std::uint32_t keyCode;
    std::optional<std::string> equivalent;
};

class MenuKeyEquivalents : public ::testing::TestWithParam<EquivalentCase> {};

TEST_P(MenuKeyEquivalents, AreThePlatformsCharacters) {
    const sim::SimKeyboardLayout usLayout;
    EXPECT_EQ(menuKeyEquivalent(GetParam().keyCode, usLayout), GetParam().equivalent);
}

// Special keys map to control characters or to AppKit's private-use characters for arrows and
// function keys; letters come in lower case, and a key whose name is ? has no equivalent.
INSTANTIATE_TEST_SUITE_P(Cases, MenuKeyEquivalents,
                         ::testing::Values(EquivalentCase{"space", 49, " "}, EquivalentCase{"returnKey", 36, "\r"},
                                           EquivalentCase{"tab", 48, "\t"}, EquivalentCase{"deleteKey", 51, "\b"},
                                           EquivalentCase{"escape", 53, "\x1B"},
                                           EquivalentCase{"upArrow", 126, "\uF700"},
                                           EquivalentCase{"leftArrow", 123, "\uF702"},
                                           EquivalentCase{"f1", 122, "\uF704"}, EquivalentCase{"f5", 96, "\uF708"},
                                           EquivalentCase{"f12", 111, "\uF70F"},
                                           EquivalentCase{"letterInLowerCase", 46, "m"},
                                           EquivalentCase{"keyNamedQuestionMark", 0xFFFF, std::nullopt}),
                         CaseName());

// The key's equivalent is set, caps lock is masked out of the modifier mask, and the title stays
// as it was.
TEST(MenuPresentation, AKeyWithAnEquivalentGetsItAndTheMaskedModifiers) {
    const sim::SimKeyboardLayout usLayout;
    MenuItem item{.title = "Toggle Hidden Items"};
    presentHotkey(item, Hotkey{96, controlOptionCommandFlags | ModifierFlag::capsLock}, usLayout);
    EXPECT_EQ(item.keyEquivalent, "\uF708");
    EXPECT_EQ(item.keyEquivalentModifierMask, controlOptionCommandFlags);
    EXPECT_EQ(item.title, "Toggle Hidden Items");
}

// With no equivalent for the key, the display text is added to the title after two spaces, and the
// equivalent stays empty.
TEST(MenuPresentation, AKeyWithoutOneShowsTheHotkeyInTheTitle) {
    const sim::SimKeyboardLayout usLayout;
    MenuItem item{.title = "Search"};
    presentHotkey(item, Hotkey{0xFFFF, controlOptionCommandFlags}, usLayout);
    EXPECT_EQ(item.title, "Search  (⌃⌥⌘?)");
    EXPECT_EQ(item.keyEquivalent, "");
}

// An absent hotkey and one with only caps lock both leave every field of the item as it was.
TEST(MenuPresentation, AMissingOrUnusableHotkeyLeavesTheItemAlone) {
    const sim::SimKeyboardLayout usLayout;
    const MenuItem untouched{.title = "Search"};
    for (const std::optional<Hotkey>& hotkey :
         {std::optional<Hotkey>{}, std::optional<Hotkey>{Hotkey{46, ModifierFlag::capsLock}}}) {
        MenuItem item = untouched;
        presentHotkey(item, hotkey, usLayout);
        EXPECT_EQ(item.title, untouched.title);
        EXPECT_EQ(item.keyEquivalent, untouched.keyEquivalent);
        EXPECT_EQ(item.keyEquivalentModifierMask, untouched.keyEquivalentModifierMask);
    }
}

} // namespace
} // namespace barlo::testing

#include "triggers/HotkeyText.h"

#include "platform/InputEvent.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>
#include <limits>
#include <string_view>

namespace barlo {

namespace {

struct ModifierSymbol {
    std::uint64_t flag;
    std::string_view symbol;
};

// In display order.
constexpr std::array<ModifierSymbol, 4> modifierSymbols{{
    {ModifierFlag::control, "⌃"},
    {ModifierFlag::option, "⌥"},
    {ModifierFlag::shift, "⇧"},
    {ModifierFlag::command, "⌘"},
}};

struct KeyText {
    std::uint32_t keyCode;
    std::string_view text;
};

constexpr std::array<KeyText, 21> fixedNames{{
    {49, "Space"}, {36, "↩"},  {48, "⇥"},   {53, "⎋"},   {51, "⌫"},    {123, "←"},   {124, "→"},
    {126, "↑"},    {125, "↓"}, {122, "F1"}, {120, "F2"}, {99, "F3"},   {118, "F4"},  {96, "F5"},
    {97, "F6"},    {98, "F7"}, {100, "F8"}, {101, "F9"}, {109, "F10"}, {103, "F11"}, {111, "F12"},
}};

// The platform's private-use characters for the arrows (U+F700…U+F703) and
// F1 to F12 (U+F704…U+F70F), and the control characters of five keys.
constexpr std::array<KeyText, 21> keyEquivalents{{
    {126, "\uF700"}, {125, "\uF701"}, {123, "\uF702"}, {124, "\uF703"}, {122, "\uF704"}, {120, "\uF705"},
    {99, "\uF706"},  {118, "\uF707"}, {96, "\uF708"},  {97, "\uF709"},  {98, "\uF70A"},  {100, "\uF70B"},
    {101, "\uF70C"}, {109, "\uF70D"}, {103, "\uF70E"}, {111, "\uF70F"}, {36, "\r"},      {48, "\t"},
    {49, " "},       {51, "\b"},      {53, "\x1B"},
}};

std::optional<std::string_view> lookUp(const std::array<KeyText, 21>& table, std::uint32_t keyCode) {
    for (const KeyText& entry : table) {
        if (entry.keyCode == keyCode) {
            return entry.text;
        }
    }
    return std::nullopt;
}

constexpr std::string_view unknownKey = "?";

std::string upperCase(const std::string& text) {
    std::string upper;
    return icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
}

} // namespace

std::string keyName(std::uint32_t keyCode, const KeyboardLayout& layout) {
    if (const auto fixed = lookUp(fixedNames, keyCode)) {
        return std::string(*fixed);
    }
    // The layout takes 16-bit key codes; a wider one names no key of it.
    if (keyCode <= std::numeric_limits<std::uint16_t>::max()) {
        const auto typed = layout.translate(static_cast<std::uint16_t>(keyCode));
        if (typed && !typed->empty()) {
            return upperCase(*typed);
        }
    }
    return std::string(unknownKey);
}

std::string displayString(const Hotkey& hotkey, const KeyboardLayout& layout) {
    std::string text;
    for (const ModifierSymbol& modifier : modifierSymbols) {
        if ((hotkey.modifiers & modifier.flag) != 0) {
            text += modifier.symbol;
        }
    }
    return text + keyName(hotkey.keyCode, layout);
}

std::optional<std::string> menuKeyEquivalent(std::uint32_t keyCode, const KeyboardLayout& layout) {
    if (const auto equivalent = lookUp(keyEquivalents, keyCode)) {
        return std::string(*equivalent);
    }
    const std::string name = keyName(keyCode, layout);
    icu::UnicodeString character = icu::UnicodeString::fromUTF8(name);
    // One character as the platform counts them: a UTF-16 unit.
    if (character.length() != 1 || name == unknownKey) {
        return std::nullopt;
    }
    std::string lower;
    return character.toLower(icu::Locale::getRoot()).toUTF8String(lower);
}

void presentHotkey(MenuItem& item, const std::optional<Hotkey>& hotkey, const KeyboardLayout& layout) {
    if (!hotkey || !hotkey->isUsable()) {
        return;
    }
    if (const auto equivalent = menuKeyEquivalent(hotkey->keyCode, layout)) {
        item.keyEquivalent = *equivalent;
        item.keyEquivalentModifierMask = hotkey->maskedModifiers();
    } else {
        item.title += "  (" + displayString(*hotkey, layout) + ")";
    }
}

} // namespace barlo

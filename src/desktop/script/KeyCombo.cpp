/*
 * Turns a key combination written as leading modifier symbols and one key, such as "⌘⇧k", into key
 * codes and masks. Each modifier symbol adds both its Carbon modifier bit and its event flag. The
 * remaining text is lowercased and matched first against the named keys, then against the
 * character the keyboard layout gives for each code from 0 to 127. parseModifierFlags uses the
 * same modifier scan but accepts only text that is all modifiers.
 */
#include "desktop/script/KeyCombo.h"

#include "platform/InputEvent.h"

#include <array>
#include <cctype>
#include <string_view>

namespace barlo::script {

namespace {

struct Modifier {
    std::string_view symbol;
    std::uint32_t carbon;
    std::uint64_t flag;
};

constexpr std::array<Modifier, 4> modifiers{{
    {"⌃", CarbonModifier::control, ModifierFlag::control},
    {"⌥", CarbonModifier::option, ModifierFlag::option},
    {"⇧", CarbonModifier::shift, ModifierFlag::shift},
    {"⌘", CarbonModifier::command, ModifierFlag::command},
}};

struct NamedKey {
    std::string_view name;
    std::uint16_t keyCode;
};

// Virtual key codes of keys that type no character.
constexpr std::array<NamedKey, 10> namedKeys{{
    {"return", 36},
    {"tab", 48},
    {"space", 49},
    {"delete", 51},
    {"esc", 53},
    {"escape", 53},
    {"left", 123},
    {"right", 124},
    {"down", 125},
    {"up", 126},
}};

std::string lowercase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// Takes the modifier symbols at the front of `text` into `combo`.
std::string_view takeModifiers(std::string_view text, KeyCombo& combo) {
    // Passes repeat until one takes nothing, so modifiers may come in any order. For "⌘⌃x", pass
    // one takes ⌘ and pass two takes ⌃, leaving "x". Repeating a symbol only ORs in the same bits
    // again.
    for (bool found = true; found;) {
        found = false;
        for (const Modifier& modifier : modifiers) {
            if (text.starts_with(modifier.symbol)) {
                combo.carbonModifiers |= modifier.carbon;
                combo.eventFlags |= modifier.flag;
                text.remove_prefix(modifier.symbol.size());
                found = true;
            }
        }
    }
    return text;
}

} // namespace

std::optional<std::uint64_t> parseModifierFlags(const std::string& text) {
    KeyCombo combo;
    // Empty text is rejected, as is text with anything left after the modifiers. Only the event
    // flags are returned.
    if (text.empty() || !takeModifiers(text, combo).empty()) {
        return std::nullopt;
    }
    return combo.eventFlags;
}

std::optional<KeyCombo> parseKeyCombo(const std::string& text, const KeyboardLayout& layout) {
    KeyCombo combo;
    const std::string_view rest = takeModifiers(text, combo);
    // Modifiers alone, such as "⌘", name no key.
    if (rest.empty()) {
        return std::nullopt;
    }
    const std::string key = lowercase(rest);
    // Named keys win over the layout, so "tab" never reaches the layout scan. Lowercasing lets
    // "Return" and "⌘K" match too.
    for (const NamedKey& named : namedKeys) {
        if (key == named.name) {
            combo.keyCode = named.keyCode;
            return combo;
        }
    }
    // The lowest code whose translation equals the lowercased key is taken.
    for (std::uint16_t code = 0; code < 128; ++code) {
        if (layout.translate(code) == key) {
            combo.keyCode = code;
            return combo;
        }
    }
    return std::nullopt;
}

} // namespace barlo::script

#pragma once

#include "platform/Hotkeys.h"

#include <cstdint>
#include <optional>
#include <string>

namespace barlo::script {

// A key with modifiers as scripts write it: ⌃ ⌥ ⇧ ⌘ then one key, a
// character of the US layout ("⌃⌥⌘M") or a name ("return", "esc", "down").
struct KeyCombo {
    std::uint16_t keyCode = 0;
    // Carbon modifier bits (RegisterEventHotKey's).
    std::uint32_t carbonModifiers = 0;
    // The same modifiers as event flags.
    std::uint64_t eventFlags = 0;
};

// The event flags of a word made only of modifier symbols ("⌥", "⌘⇧"); nothing otherwise.
std::optional<std::uint64_t> parseModifierFlags(const std::string& text);

// Nothing when the text names no key.
std::optional<KeyCombo> parseKeyCombo(const std::string& text, const KeyboardLayout& layout);

} // namespace barlo::script

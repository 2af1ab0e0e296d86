#pragma once

#include "triggers/TriggersLibrary.h"

#include "platform/Hotkeys.h"
#include "platform/Menu.h"
#include "settings/Hotkey.h"

#include <cstdint>
#include <optional>
#include <string>

namespace barlo {

// The name of a key as the settings, the tips and the menus show it: a fixed
// name ("Space", "↩", "F5"), else what the current layout types, in upper
// case, else "?".
std::string keyName(std::uint32_t keyCode, const KeyboardLayout& layout);

// "⌃⌥⇧⌘" (those held, always in this order) followed by the key's name: ⌃⌥⌘M.
std::string displayString(const Hotkey& hotkey, const KeyboardLayout& layout);

// The key equivalent a menu item can carry for the key: the platform's
// function-key characters, the control characters of return, tab, space,
// delete and escape, else the key's one-character name in lower case.
std::optional<std::string> menuKeyEquivalent(std::uint32_t keyCode, const KeyboardLayout& layout);

// Shows the hotkey on a menu item: as its key equivalent where the key has
// one, else as " (⌃⌥⌘?)" after the title. A missing or unusable hotkey
// leaves the item as it is.
void presentHotkey(MenuItem& item, const std::optional<Hotkey>& hotkey, const KeyboardLayout& layout);

} // namespace barlo

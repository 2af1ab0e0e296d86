#pragma once

#include "platform/Hotkeys.h"

#include <Qt>

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace barlo::desktop {

// A PC keyboard stands in for a Mac's: Ctrl is ⌘, Alt is ⌥, Super is ⌃,
// Shift is ⇧.
std::uint64_t modifierFlags(Qt::KeyboardModifiers modifiers);

// The Mac virtual key code of a key the person pressed; nothing for a key
// the simulated keyboard does not have, and for the modifier keys.
std::optional<std::uint16_t> macKeyCode(const QKeyEvent& event, const KeyboardLayout& layout);

// The modifier key a key event is about (command 55, shift 56, option 58,
// control 59); nothing for other keys.
std::optional<std::uint16_t> modifierKeyCode(const QKeyEvent& event);

} // namespace barlo::desktop

/*
 * Maps Qt key events and modifiers onto the simulated Mac's keyboard. PC modifiers become Mac
 * modifier flags, and keys become Mac virtual key codes: fixed codes for special and modifier
 * keys, and the keyboard layout for printable keys.
 */
#include "desktop/window/InputTranslation.h"

#include "desktop/script/KeyCombo.h"
#include "platform/InputEvent.h"

#include <QKeyEvent>

namespace barlo::desktop {

// Each Qt modifier held sets one Mac flag; with none held the result is 0.
std::uint64_t modifierFlags(Qt::KeyboardModifiers modifiers) {
    std::uint64_t flags = 0;
    if (modifiers & Qt::ControlModifier) {
        flags |= ModifierFlag::command;
    }
    if (modifiers & Qt::AltModifier) {
        flags |= ModifierFlag::option;
    }
    if (modifiers & Qt::MetaModifier) {
        flags |= ModifierFlag::control;
    }
    if (modifiers & Qt::ShiftModifier) {
        flags |= ModifierFlag::shift;
    }
    return flags;
}

std::optional<std::uint16_t> modifierKeyCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Control:
        return 55;
    case Qt::Key_Shift:
        return 56;
    case Qt::Key_Alt:
        return 58;
    case Qt::Key_Meta:
    // Meta and both Super keys give control's code, which matches modifierFlags turning Meta into
    // control.
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return 59;
    default:
        return std::nullopt;
    }
}

std::optional<std::uint16_t> macKeyCode(const QKeyEvent& event, const KeyboardLayout& layout) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 36;
    case Qt::Key_Tab:
        return 48;
    case Qt::Key_Space:
        return 49;
    case Qt::Key_Backspace:
        return 51;
    case Qt::Key_Escape:
        return 53;
    case Qt::Key_Left:
        return 123;
    case Qt::Key_Right:
        return 124;
    case Qt::Key_Down:
        return 125;
    case Qt::Key_Up:
        return 126;
    default:
        break;
    }
    // With Ctrl or Alt held the event's text is no longer the key's own character.
    const int key = event.key();
    // Only printable ASCII keys, space through tilde, are passed to the layout; Qt reports letters
    // by their uppercase code, so the A key passes "A" whatever the Shift state.
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde) {
        return std::nullopt;
    }
    const auto combo = script::parseKeyCombo(std::string(1, static_cast<char>(key)), layout);
    // A character the layout cannot parse gives no key code.
    return combo ? std::optional(combo->keyCode) : std::nullopt;
}

} // namespace barlo::desktop

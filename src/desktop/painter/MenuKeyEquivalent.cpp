/*
 * Formats a menu item's key equivalent as modifier symbols followed by the key in upper case.
 */
#include "desktop/painter/MenuKeyEquivalent.h"

#include "platform/InputEvent.h"

#include <QString>

namespace barlo::desktop {

std::string keyEquivalentText(const MenuItem& item) {
    if (item.keyEquivalent.empty()) {
        return {};
    }
    std::string text;
    const std::uint64_t mask = item.keyEquivalentModifierMask;
    if (mask & ModifierFlag::control) {
        text += "⌃";
    }
    if (mask & ModifierFlag::option) {
        text += "⌥";
    }
    if (mask & ModifierFlag::shift) {
        text += "⇧";
    }
    if (mask & ModifierFlag::command) {
        text += "⌘";
    }
    // Upper-casing goes through QString, so letters beyond ASCII convert too; shift and command
    // with "z" give "⇧⌘Z".
    return text + QString::fromStdString(item.keyEquivalent).toUpper().toStdString();
}

} // namespace barlo::desktop

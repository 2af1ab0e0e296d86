#pragma once

#include "platform/InputEvent.h"
#include "platform/Menu.h"
#include "platform/sim/SimMacOnly.h"

#include <string>
#include <string_view>

class QWidget;

namespace barlo::sim {

class SimWindow;

// Key equivalents: a key down with ⌘ goes to a Barlo process's main menu
// before its key window's widgets (NSApplication's sendEvent:).
//
// Rules:
// - The first enabled command item of the main menu, submenus searched in
//   order, matches when its key equivalent is the character the key types
//   (compared without case) and its modifier mask holds exactly the
//   event's ⌘, ⇧, ⌥ and ⌃.
// - A matched item performs its action; without one its selector travels
//   the responder chain: the key window's focus widget and its ancestors up
//   to the content container, the first one with an invokable method named
//   as the selector without its colon (a text field's undo, redo, cut, copy,
//   paste, selectAll) performs it; last the window, which answers
//   performClose: by closing when it has a close button (closable).
// - A performed key equivalent ends there; one that no item matches, or
//   that nobody performs, goes on to the key window's widgets as any key.
class KeyEquivalents {
public:
    // The item `event` (a key down typing `character`) selects, or null.
    static const MenuItem* match(const Menu& menu, std::string_view character, std::uint64_t flags);
    // Performs the item's action or sends its selector along the chain of
    // `window`; false when nobody performs it.
    static bool perform(const MenuItem& item, SimWindow& window);
};

} // namespace barlo::sim

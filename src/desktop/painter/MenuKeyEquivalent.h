#pragma once

#include "platform/Menu.h"

#include <string>

namespace barlo::desktop {

// A menu item's key equivalent as a Mac menu shows it at the row's right:
// the modifiers in the order ⌃⌥⇧⌘, then the key in upper case ("⌃⌥⌘M",
// "⌘,"); empty without one.
std::string keyEquivalentText(const MenuItem& item);

} // namespace barlo::desktop

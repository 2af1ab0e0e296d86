#pragma once

#include "app/AppLibrary.h"

#include "platform/SystemServices.h"

#include <vector>

namespace barlo {

class AutomationQueue;

// The shortcut actions Barlo offers to the system, each with its app
// shortcut. Each runs its command through `automation` and returns nothing.
std::vector<ShortcutAction> barloShortcuts(AutomationQueue& automation);

} // namespace barlo

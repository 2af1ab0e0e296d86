#pragma once

#include "hiding/HidingSeams.h"

#include <functional>

namespace barlo {

class MenuBarController;

// What the parts of Barlo that come later do for start-up and the
// controller; one left empty does nothing.
struct ProgramSeams {
    HidingSeams hiding;
    // The welcome guide, shown for the controller by the shared welcome window controller.
    std::function<void(MenuBarController&)> showWelcomeGuide;
};

} // namespace barlo

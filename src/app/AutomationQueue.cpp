/*
 * Sends commands to the menu bar controller through a weak pointer, and holds them in order while
 * no controller is connected.
 */
#include "app/AutomationQueue.h"

#include "hiding/MenuBarController.h"

#include <utility>

namespace barlo {

void AutomationQueue::perform(AutomationAction action) {
    // When controller_ yields no controller, the command waits in the queue.
    if (MenuBarController* controller = controller_.get()) {
        run(action, *controller);
    } else {
        pendingActions_.push_back(action);
    }
}

void AutomationQueue::connect(MenuBarController& controller) {
    controller_ = controller.weakPtr();
    // The queue is swapped out before replaying, so perform appends to a fresh vector rather than
    // the one being iterated.
    for (const AutomationAction action : std::exchange(pendingActions_, {})) {
        perform(action);
    }
}

// `show` and `hide` read the state as the commands before them left it.
void AutomationQueue::run(AutomationAction action, MenuBarController& controller) {
    switch (action) {
    case AutomationAction::show:
        // show toggles only when hidden, so two show commands in a row leave the items shown.
        if (controller.state().isHidden) {
            controller.toggle();
        }
        break;
    case AutomationAction::hide:
        if (!controller.state().isHidden) {
            controller.toggle();
        }
        break;
    case AutomationAction::toggle:
        controller.toggle();
        break;
    case AutomationAction::showAll:
        controller.showAll();
        break;
    case AutomationAction::search:
        controller.openSearch();
        break;
    case AutomationAction::settings:
        controller.openSettings();
        break;
    }
}

} // namespace barlo

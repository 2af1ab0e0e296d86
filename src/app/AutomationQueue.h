#pragma once

#include "app/AppLibrary.h"

#include "app/AutomationAction.h"
#include "platform/core/WeakPtr.h"

#include <vector>

namespace barlo {

class MenuBarController;

// Where automation commands go: to the connected controller at once, or,
// before start-up has connected one, into `pendingActions` until it does.
class AutomationQueue {
public:
    void perform(AutomationAction action);
    // Start-up connects the controller once; the commands that waited run
    // now, oldest first.
    void connect(MenuBarController& controller);

    const std::vector<AutomationAction>& pendingActions() const { return pendingActions_; }

private:
    static void run(AutomationAction action, MenuBarController& controller);

    WeakPtr<MenuBarController> controller_;
    std::vector<AutomationAction> pendingActions_;
};

} // namespace barlo

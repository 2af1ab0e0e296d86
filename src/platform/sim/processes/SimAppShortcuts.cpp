#include "platform/sim/processes/SimAppShortcuts.h"

#include <algorithm>

namespace barlo::sim {

bool SimAppShortcuts::perform(const std::string& title) const {
    const auto found = std::ranges::find(actions_, title, &ShortcutAction::title);
    if (found == actions_.end()) {
        return false;
    }
    // A copy: the action may offer new actions while it runs.
    const auto perform = found->perform;
    perform();
    return true;
}

bool SimAppShortcuts::opensAppWhenRun(const std::string& title) const {
    const auto found = std::ranges::find(actions_, title, &ShortcutAction::title);
    return found != actions_.end() && found->openAppWhenRun;
}

} // namespace barlo::sim

/*
 * Builds the shortcut actions Barlo offers the system; each closure sends its command through the
 * shared automation queue.
 */
#include "app/BarloShortcuts.h"

#include "app/AutomationQueue.h"

#include <string>

namespace barlo {

namespace {

ShortcutAction action(AutomationQueue& automation, AutomationAction command, const std::string& title,
                      bool openAppWhenRun, const std::string& phrase, const std::string& systemImageName) {
    return {.title = title,
            .perform = [&automation, command] { automation.perform(command); },
            .openAppWhenRun = openAppWhenRun,
            .phrase = phrase + " " + applicationNameToken,
            .shortTitle = title,
            .systemImageName = systemImageName};
}

} // namespace

std::vector<ShortcutAction> barloShortcuts(AutomationQueue& automation) {
    return {
        action(automation, AutomationAction::show, "Show Hidden Items", false, "Show hidden items in", "eye"),
        action(automation, AutomationAction::hide, "Hide Items", false, "Hide items in", "eye.slash"),
        action(automation, AutomationAction::toggle, "Toggle Hidden Items", false, "Toggle hidden items in",
               "arrow.left.arrow.right"),
        action(automation, AutomationAction::search, "Search Menu Bar Items", true, "Search menu bar items in",
               "magnifyingglass"),
    };
}

} // namespace barlo

/*
 * Sets tooltip, accessibility title and accessibility help on the two dividers' buttons.
 */
#include "hiding/DividerButtons.h"

#include "discovery/DividerTitles.h"

#include <string>

namespace barlo {

void describeDividerButton(StatusBarButton& button) {
    button.setToolTip("Barlo: ⌘-drag icons to the left of this divider to hide them. Click to hide, right-click for "
                      "options.");
    // This title must equal dividerTitle: the collapse sequence finds the divider by its
    // accessibility title.
    button.setAccessibilityTitle(std::string(dividerTitle));
    button.setAccessibilityHelp("Click to hide or show menu bar items to the left of the divider.");
}

void describeAlwaysHiddenButton(StatusBarButton& button) {
    button.setToolTip("Barlo: icons ⌘-dragged to the left of this divider stay hidden even when the others are "
                      "shown. Click to tuck them away again.");
    // Likewise alwaysHiddenDividerTitle identifies the always-hidden divider.
    button.setAccessibilityTitle(std::string(alwaysHiddenDividerTitle));
    button.setAccessibilityHelp("Click to tuck away the always-hidden menu bar items again.");
}

} // namespace barlo

/*
 * Picks the screen a toast belongs to, from a horizontal centre, the divider window's screen and
 * the list of screens.
 */
#include "hiding/ToastAnchor.h"

#include "triggers/MenuBarStripGeometry.h"

namespace barlo {

ToastAnchor ToastAnchor::at(std::optional<double> centreX, const Rect& dividerWindow,
                            const std::vector<ScreenInfo>& screens, const std::optional<ScreenInfo>& mainScreen) {
    std::optional<ScreenInfo> windowScreen;
    if (!dividerWindow.isEmpty()) {
        windowScreen = screenUnderPointer(dividerWindow.center(), screens);
    }
    const auto spans = [&centreX](const ScreenInfo& screen) {
        // The span is half-open: a centre of 1440, on a screen from 0 to 1440, belongs to the
        // screen that starts at 1440.
        return screen.frame.minX() <= *centreX && *centreX < screen.frame.maxX();
    };
    if (centreX) {
        if (windowScreen && spans(*windowScreen)) {
            return {centreX, windowScreen};
        }
        for (const ScreenInfo& screen : screens) {
            if (spans(screen)) {
                return {centreX, screen};
            }
        }
    }
    return {centreX, windowScreen ? windowScreen : mainScreen};
}

} // namespace barlo

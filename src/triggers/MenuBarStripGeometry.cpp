#include "triggers/MenuBarStripGeometry.h"

namespace barlo {

std::optional<ScreenInfo> screenUnderPointer(Point location, const std::vector<ScreenInfo>& screens) {
    for (const ScreenInfo& screen : screens) {
        if (screen.frame.contains(location)) {
            return screen;
        }
    }
    for (const ScreenInfo& screen : screens) {
        const Rect& frame = screen.frame;
        if (location.y == frame.maxY() && location.x >= frame.minX() && location.x < frame.maxX()) {
            return screen;
        }
    }
    return std::nullopt;
}

bool isInMenuBarStrip(Point location, const std::vector<ScreenInfo>& screens, double thickness) {
    const auto screen = screenUnderPointer(location, screens);
    return screen && location.y >= screen->frame.maxY() - thickness;
}

} // namespace barlo

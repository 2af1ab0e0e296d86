#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/Geometry.h"
#include "platform/Screens.h"

#include <optional>
#include <vector>

namespace barlo {

// Where toasts appear: a horizontal centre in screen space and the screen.
struct ToastAnchor {
    std::optional<double> centreX;
    std::optional<ScreenInfo> screen;
    bool operator==(const ToastAnchor&) const = default;

    // The screen for a centre: the divider window's screen when it spans the
    // centre, else the first screen that does; without a centre or a match,
    // the window's screen, else the main screen.
    static ToastAnchor at(std::optional<double> centreX, const Rect& dividerWindow,
                          const std::vector<ScreenInfo>& screens, const std::optional<ScreenInfo>& mainScreen);
};

} // namespace barlo

#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/Screens.h"

#include <optional>

namespace barlo {

// Where toasts appear: a horizontal centre in screen space and the screen.
struct ToastAnchor {
    std::optional<double> centreX;
    std::optional<ScreenInfo> screen;
    bool operator==(const ToastAnchor&) const = default;
};

} // namespace barlo

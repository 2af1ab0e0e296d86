#pragma once

#include "notices/NoticesLibrary.h"

#include "platform/Geometry.h"
#include "platform/Screens.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace barlo {

// Where toasts appear: a horizontal centre in screen space and the screen.
struct ToastAnchor {
    std::optional<double> centreX;
    std::optional<ScreenInfo> screen;
    bool operator==(const ToastAnchor&) const = default;
};

// Whoever knows where toasts belong (the controller: under its divider).
class ToastAnchorSource {
public:
    virtual ToastAnchor toastAnchor() const = 0;

protected:
    ToastAnchorSource() = default;
    ~ToastAnchorSource() = default;
    ToastAnchorSource(const ToastAnchorSource&) = default;
    ToastAnchorSource& operator=(const ToastAnchorSource&) = default;
};

// The screen for a toast centred at `x`: `preferred` when it spans x, else
// the first frame that does; without x or a frame spanning it, `preferred`.
std::optional<std::size_t> anchorScreenIndex(std::optional<double> x, const std::vector<Rect>& screenFrames,
                                             std::optional<std::size_t> preferred);

} // namespace barlo

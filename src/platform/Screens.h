#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace barlo {

// One display as NSScreen describes it, in screen space (origin at the
// bottom left of the primary screen, y up).
struct ScreenInfo {
    Rect frame;
    // The frame less the menu bar (and the Dock).
    Rect visibleFrame;
    // The camera housing's span in the menu bar, where the screen has one.
    std::optional<Rect> notch;
    bool operator==(const ScreenInfo&) const = default;
};

// Posted on the default notification centre when displays come, go or change.
inline const std::string applicationDidChangeScreenParametersNotification =
    "NSApplicationDidChangeScreenParametersNotification";

class Screens {
public:
    virtual ~Screens() = default;

    // The primary screen (carrying the menu bar with the status items) first.
    virtual std::vector<ScreenInfo> screens() const = 0;
    // The screen of the key window, or the primary screen.
    virtual std::optional<ScreenInfo> mainScreen() const = 0;
};

} // namespace barlo

#pragma once

#include "hiding/HidingLibrary.h"

#include "discovery/MenuBarAccessibility.h"
#include "platform/Geometry.h"

#include <optional>
#include <string_view>
#include <sys/types.h>

namespace barlo {

// What one pass of the overflow watch learns through accessibility. It is
// read in one background job, so that the main thread never waits for
// another app; what to make of it is decided back on the main thread.
struct OverflowWatchReading {
    // What the pass asks for, taken on the main thread.
    struct Request {
        pid_t ownPid = 0;
        // The process that shows «, when it runs.
        std::optional<pid_t> overflowButtonOwner;
        // Whether to read the frame of «.
        bool refreshOverflowButton = false;
        // Barlo's divider whose frame is read; none reads no divider.
        std::optional<std::string_view> dividerTitle;
        // Whether to look for another app's icon just left of the divider,
        // `statusItemSpacing` and a little more to the left of its frame.
        bool probeLeftOfDivider = false;
        double statusItemSpacing = 0;
        // The last frame of « the watch knows, for the probe to measure from.
        std::optional<Rect> knownOverflowButton;
    };

    // Where the probe looks for an icon left of the collapsed divider:
    // this far inside where the next icon's right edge would be.
    static constexpr double probeInset = 2;

    // The frame of «, when it was asked for and found.
    std::optional<Rect> overflowButton;
    std::optional<Rect> divider;
    // Another app's status item stands where the probe looked, or the
    // divider stands further from « than one gap.
    bool iconLeftOfDivider = false;

    // Runs in a background job: it uses only `accessibility`'s requests and
    // makes its own elements.
    static OverflowWatchReading read(const MenuBarAccessibility& accessibility, const Request& request);
};

} // namespace barlo

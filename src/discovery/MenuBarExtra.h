#pragma once

#include "discovery/DiscoveryLibrary.h"

#include "platform/Geometry.h"

#include <string>
#include <sys/types.h>

namespace barlo {

// One status item exactly as the accessibility interface reports it. Plain
// data: background readers make these and hand them to the main thread.
struct MenuBarExtra {
    // The process that owns the element itself, not the app it was found under.
    pid_t pid = 0;
    // Empty when the item has no title or one that is not text.
    std::string title;
    // Accessibility space: origin at the top left of the primary screen, y down.
    Rect frame;

    bool operator==(const MenuBarExtra&) const = default;
};

} // namespace barlo

#include "hiding/OverflowWatchReading.h"

#include <algorithm>

namespace barlo {

namespace {

// Menu titles share the status items' role: only an app's status item counts,
// and never Barlo's own or the system's «.
bool iconStandsAt(const MenuBarAccessibility& accessibility, Point probe,
                  const OverflowWatchReading::Request& request) {
    const auto hit = accessibility.hitTest(probe);
    if (!hit || hit->role != "AXMenuBarItem" || hit->pid == request.ownPid || hit->pid == request.overflowButtonOwner) {
        return false;
    }
    const auto extras = accessibility.extras(accessibility.applicationElement(hit->pid));
    return std::ranges::any_of(extras, [&](const MenuBarExtra& extra) { return extra.frame.contains(probe); });
}

} // namespace

OverflowWatchReading OverflowWatchReading::read(const MenuBarAccessibility& accessibility, const Request& request) {
    OverflowWatchReading reading;
    if (request.refreshOverflowButton && request.overflowButtonOwner) {
        if (const AXUIElement button = accessibility.overflowButtonElementOf(*request.overflowButtonOwner)) {
            if (const auto item = accessibility.readItem(button)) {
                reading.overflowButton = item->frame;
            }
        }
    }
    if (!request.dividerTitle) {
        return reading;
    }
    // A fresh element of Barlo's own process: elements stay on the thread that made them.
    reading.divider = accessibility.extraFrame(accessibility.applicationElement(request.ownPid), *request.dividerTitle);
    if (request.probeLeftOfDivider && reading.divider && reading.divider->size.width > collapsedMinimumWidth) {
        const Point probe{reading.divider->minX() - request.statusItemSpacing - probeInset, reading.divider->midY()};
        reading.iconLeftOfDivider = iconStandsAt(accessibility, probe, request);
    }
    return reading;
}

} // namespace barlo

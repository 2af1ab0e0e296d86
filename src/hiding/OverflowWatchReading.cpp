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

// A full menu bar packs its items against «. A divider standing further from
// it than one gap has an icon between them, even one whose app is too slow
// to answer the hit test.
bool standsApartFromOverflowButton(const Rect& divider, const std::optional<Rect>& button, double spacing) {
    return button && !button->isEmpty() && divider.minX() - button->maxX() > spacing + 1;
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
    if (request.probeLeftOfDivider && reading.divider) {
        const Point probe{reading.divider->minX() - request.statusItemSpacing - probeInset, reading.divider->midY()};
        const auto button = reading.overflowButton ? reading.overflowButton : request.knownOverflowButton;
        reading.iconLeftOfDivider = iconStandsAt(accessibility, probe, request) ||
                                    standsApartFromOverflowButton(*reading.divider, button, request.statusItemSpacing);
    }
    return reading;
}

} // namespace barlo

#pragma once

#include "desktop/painter/ScreenPalette.h"

class QPainter;

namespace barlo::sim {
class SimMac;
class SimWindow;
} // namespace barlo::sim

namespace barlo::desktop {

// Barlo's visible windows and panels at their frames, back to front, each at
// its opacity: the background, the title bar of a titled window, the
// widgets of its content container and the title bar's buttons.
class WindowPainter {
public:
    WindowPainter(sim::SimMac& mac, const ScreenPalette& palette) : mac_(mac), palette_(palette) {}

    void paint(QPainter& painter) const;

private:
    void paintWindow(QPainter& painter, sim::SimWindow& window) const;
    void paintStandardButtons(QPainter& painter, const sim::SimWindow& window) const;

    sim::SimMac& mac_;
    const ScreenPalette& palette_;
};

} // namespace barlo::desktop

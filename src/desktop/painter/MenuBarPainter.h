#pragma once

#include "desktop/painter/ScreenPalette.h"

class QPainter;

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// The primary screen's menu bar strip: the frontmost app's menu titles, the
// notch, every status item where the status area lays it out (another app's
// as its title or icon, Barlo's as its button's widgets), the overflow
// button « and the expanded overflow.
class MenuBarPainter {
public:
    MenuBarPainter(sim::SimMac& mac, const ScreenPalette& palette) : mac_(mac), palette_(palette) {}

    void paint(QPainter& painter, double screenWidth) const;

private:
    void paintMenuTitles(QPainter& painter) const;
    void paintStatusItems(QPainter& painter) const;

    sim::SimMac& mac_;
    const ScreenPalette& palette_;
};

} // namespace barlo::desktop

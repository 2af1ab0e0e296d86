#pragma once

#include "platform/Geometry.h"

#include <QImage>

class QPainter;

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// Draws what SimMac shows on its primary screen, back to front: the desktop,
// Barlo's windows and panels, the menu bar with its status items, the open
// menu and the cursor, dimmed while the machine sleeps. Everything comes
// from the machine, nothing from Barlo's own state. One point is one pixel.
class ScreenPainter {
public:
    explicit ScreenPainter(sim::SimMac& mac) : mac_(mac) {}

    // The primary screen as an image; a null image without a screen.
    QImage paint() const;
    // Draws onto `painter`, whose origin is the screen's top left.
    void paint(QPainter& painter) const;
    // A screen without the status items at `frame` (accessibility space):
    // the desktop and an empty menu bar.
    void paintOtherScreen(QPainter& painter, const Rect& frame) const;

private:
    sim::SimMac& mac_;
};

} // namespace barlo::desktop

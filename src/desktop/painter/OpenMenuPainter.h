#pragma once

#include "desktop/painter/ScreenPalette.h"

class QPainter;

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// The open menu at its frame: Barlo's with its rows (commands with their
// check marks and key equivalents, section headers, separators), the row
// under the pointer highlighted; another app's as an empty menu.
class OpenMenuPainter {
public:
    OpenMenuPainter(sim::SimMac& mac, const ScreenPalette& palette) : mac_(mac), palette_(palette) {}

    void paint(QPainter& painter) const;

private:
    sim::SimMac& mac_;
    const ScreenPalette& palette_;
};

} // namespace barlo::desktop

#pragma once

#include "desktop/painter/ScreenPalette.h"
#include "platform/sim/menubar/StatusArea.h"

class QPainter;

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// One status item at its frame: Barlo's as the widgets in its button's
// container, another app's as its title where the item is wide enough for
// it, else as the app's icon.
class StatusItemPainter {
public:
    StatusItemPainter(sim::SimMac& mac, const ScreenPalette& palette) : mac_(mac), palette_(palette) {}

    void paint(QPainter& painter, const sim::StatusArea::Placement& placement) const;

private:
    bool paintBarloButton(QPainter& painter, const sim::StatusArea::Placement& placement) const;
    void paintOtherItem(QPainter& painter, const sim::StatusArea::Placement& placement) const;

    sim::SimMac& mac_;
    const ScreenPalette& palette_;
};

} // namespace barlo::desktop

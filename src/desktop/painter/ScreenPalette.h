#pragma once

#include "platform/sim/menubar/MenuBarAppearance.h"

#include <QColor>

namespace barlo::desktop {

// The colours of the simulated screen for one menu bar appearance.
struct ScreenPalette {
    QColor desktopTop;
    QColor desktopBottom;
    QColor menuBar;
    QColor label;
    QColor secondaryLabel;
    QColor menuBackground;
    QColor menuHighlight;
    QColor windowBackground;
    QColor titleBar;
    QColor expandedOverflow;

    static ScreenPalette of(sim::MenuBarAppearance appearance);
};

} // namespace barlo::desktop

#pragma once

#include "platform/Appearance.h"

#include <QColor>

namespace barlo::desktop {

// The colours of the simulated screen for one appearance; those the
// platform defines come from SystemStyle.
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
    // The title bar's standard buttons, and one that does nothing.
    QColor closeButton;
    QColor miniaturizeButton;
    QColor zoomButton;
    QColor inactiveButton;
    QColor expandedOverflow;

    static ScreenPalette of(Appearance appearance);
};

} // namespace barlo::desktop

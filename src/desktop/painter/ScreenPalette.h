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
    QColor expandedOverflow;

    static ScreenPalette of(Appearance appearance);
};

} // namespace barlo::desktop

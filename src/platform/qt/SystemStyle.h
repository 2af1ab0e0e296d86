#pragma once

#include "platform/Appearance.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace barlo {

// The platform's colours for one appearance. Labels are translucent, so that
// they read on any background of that appearance.
struct SystemColours {
    QColor primaryLabel;
    QColor secondaryLabel;
    QColor tertiaryLabel;
    QColor quaternaryLabel;
    // Lines between parts of a window.
    QColor separator;
    // The background of a selected row.
    QColor selection;
    // Text on the selection or the accent.
    QColor selectedLabel;
    QColor selectedSecondaryLabel;
    QColor accent;
    // Behind lists, fields and other content.
    QColor controlBackground;
    QColor windowBackground;
    // A failure the user should notice.
    QColor red;
    // Something went well.
    QColor green;
    // A warning that something did not work out.
    QColor orange;
    // The menu bar, and its titles and glyphs.
    QColor menuBar;
    QColor menuBarLabel;
};

// The platform's standard styles for views: the colours of both appearances
// and the text styles (1 point = 1 pixel).
namespace SystemStyle {

const SystemColours& colours(Appearance appearance);
// What a host (a window, panel, menu or status-item button) carries, so that
// the widgets in it inherit the appearance: window text is the primary label.
QPalette palette(Appearance appearance);
// The appearance a widget is shown in, as its host's palette says.
Appearance appearanceOf(const QWidget& widget);
const SystemColours& coloursOf(const QWidget& widget);

QFont body();
QFont largeTitle();
QFont headline();
QFont callout();
QFont title1();
QFont title3();
QFont caption();

} // namespace SystemStyle

} // namespace barlo

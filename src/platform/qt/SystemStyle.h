#pragma once

#include <QColor>
#include <QFont>

namespace barlo {

// The platform's standard styles for views: the text colours of a light
// window, the accent, and the text styles (1 point = 1 pixel).
namespace SystemStyle {

QColor primaryLabel();
QColor secondaryLabel();
QColor tertiaryLabel();
QColor quaternaryLabel();
QColor accent();
// Lines between parts of a window.
QColor separator();
QColor windowBackground();
// The boxes of a grouped form, the knob of a switch.
QColor controlBackground();
// A selected row, and the text on it.
QColor selectedContentBackground();
QColor alternateSelectedControlText();
// Errors the user should notice.
QColor systemRed();

QFont body();
QFont headline();
QFont callout();
QFont title1();
QFont title3();
QFont caption();

} // namespace SystemStyle

} // namespace barlo

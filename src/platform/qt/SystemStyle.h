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
QColor accent();
// Lines between parts of a window.
QColor separator();

QFont body();
QFont title3();
QFont caption();

} // namespace SystemStyle

} // namespace barlo

#pragma once

#include <QColor>
#include <QImage>

namespace barlo {

// A template image as the system draws it: its alpha is the shape, and
// `colour` replaces whatever colour it was drawn in.
QImage tintedTemplate(const QImage& image, const QColor& colour);

} // namespace barlo

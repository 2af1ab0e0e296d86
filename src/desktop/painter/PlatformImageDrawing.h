#pragma once

#include "platform/Image.h"

#include <QColor>
#include <QImage>

namespace barlo::desktop {

// An image as a menu or the menu bar shows it: pixels as they are, a
// template symbol in `label`, another symbol in its own colours. A null
// image for a symbol the painter does not know.
QImage drawnImage(const PlatformImage& image, const QColor& label);

} // namespace barlo::desktop

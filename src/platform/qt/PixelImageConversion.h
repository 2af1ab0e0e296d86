#pragma once

#include "platform/Image.h"

#include <QImage>

namespace barlo {

// A pixel image as Qt draws it; a null image when the pixels do not fill
// the stated size.
QImage toQImage(const PixelImage& image);

} // namespace barlo

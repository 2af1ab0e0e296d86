#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace barlo {

// A copy of the image drawn at `size` (NSImage copy, then setSize:): each new
// pixel is the mean of the pixels it covers, a symbol takes the size as its
// point size. An
// image whose pixels do not fill its stated size comes back unchanged.
PlatformImage resizedCopy(const PlatformImage& image, Size size);

} // namespace barlo

/*
 * Scales an image to a requested size. Pixel images go through Qt's smooth scaling and are copied
 * back row by row into a new pixel array; symbol images only take the smaller side of the size as
 * their point size.
 */
#include "platform/qt/ImageResizing.h"

#include "platform/qt/PixelImageConversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace barlo {

namespace {

PixelImage resizedPixels(const PixelImage& image, Size size) {
    const QImage source = toQImage(image);
    if (source.isNull()) {
        // Pixels that do not fill their stated size cannot be converted, so they come back
        // unscaled.
        return image;
    }
    // Each side is rounded and held at least 1, so a size of 0.4 by 10.6 becomes 1 by 11 pixels;
    // the aspect ratio is not kept.
    const int width = std::max(1, static_cast<int>(std::lround(size.width)));
    const int height = std::max(1, static_cast<int>(std::lround(size.height)));
    const QImage scaled = source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PixelImage resized{.width = width, .height = height, .pixels = {}};
    resized.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        std::memcpy(resized.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width),
                    scaled.constScanLine(row), static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
    return resized;
}

} // namespace

PlatformImage resizedCopy(const PlatformImage& image, Size size) {
    if (const auto* pixels = std::get_if<PixelImage>(&image)) {
        return resizedPixels(*pixels, size);
    }
    SymbolImage symbol = std::get<SymbolImage>(image);
    symbol.pointSize = std::min(size.width, size.height);
    return symbol;
}

} // namespace barlo

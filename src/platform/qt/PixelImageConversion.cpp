/*
 * Copies a PixelImage's row-major pixel array into a newly allocated QImage of the same format,
 * one scan line per row.
 */
#include "platform/qt/PixelImageConversion.h"

#include <cstring>

namespace barlo {

QImage toQImage(const PixelImage& image) {
    // Zero or negative sides, or a pixel count other than width times height (say 99 pixels for 10
    // by 10), give a null QImage.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        return {};
    }
    // Both are 32-bit premultiplied ARGB, row by row.
    QImage converted(image.width, image.height, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(converted.scanLine(row), image.pixels.data() + static_cast<std::size_t>(row) * image.width,
                    static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
    }
    return converted;
}

} // namespace barlo

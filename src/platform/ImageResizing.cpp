/*
 * Resizes images: a pixel image by box averaging, where each output pixel is the mean of the
 * source rectangle it covers, and a symbol by changing only its point size. sourceSpan maps one
 * output index to a source range on one axis, and averagePixel sums the pixels in that range.
 * resizedPixels walks the output row by row, computing each row's span once and each column's span
 * per pixel.
 */
#include "platform/ImageResizing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace barlo {

namespace {

// The source pixels under one destination pixel, [first, last) on each axis;
// at least one, so that enlarging repeats the nearest pixel.
struct Span {
    int first;
    int last;
};

// Example: a source of 3 and a destination of 2 give a scale of 1.5, so pixel 0 covers [0, 2) and
// pixel 1 covers [1, 3), and the middle source pixel feeds both. Enlarging 2 to 4 gives a scale of
// 0.5 and the spans [0,1), [0,1), [1,2), [1,2).
Span sourceSpan(int destination, int destinationLength, int sourceLength) {
    const double scale = static_cast<double>(sourceLength) / destinationLength;
    const int first = std::min(sourceLength - 1, static_cast<int>(std::floor(destination * scale)));
    const int last =
        std::max(first + 1, std::min(sourceLength, static_cast<int>(std::ceil((destination + 1) * scale))));
    return {first, last};
}

// The mean of premultiplied pixels is itself premultiplied, so averaging
// channel by channel blends edges without dark fringes.
std::uint32_t averagePixel(const PixelImage& image, Span columns, Span rows) {
    std::array<std::uint64_t, 4> sums{};
    for (int y = rows.first; y < rows.last; ++y) {
        for (int x = columns.first; x < columns.last; ++x) {
            const std::uint32_t pixel =
                image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                             static_cast<std::size_t>(x)];
            for (std::size_t channel = 0; channel < sums.size(); ++channel) {
                // Channel 0 is the lowest byte, so the four sums follow the packed byte order and
                // are reassembled in that same order.
                sums[channel] += (pixel >> (channel * 8)) & 0xffU;
            }
        }
    }
    const auto count =
        static_cast<std::uint64_t>(columns.last - columns.first) * static_cast<std::uint64_t>(rows.last - rows.first);
    std::uint32_t mean = 0;
    for (std::size_t channel = 0; channel < sums.size(); ++channel) {
        // Adding half the count rounds to the nearest value: a sum of 1 over 2 pixels gives 1, not
        // 0.
        mean |= static_cast<std::uint32_t>((sums[channel] + count / 2) / count) << (channel * 8);
    }
    return mean;
}

PixelImage resizedPixels(const PixelImage& image, Size size) {
    const auto expected =
        static_cast<std::size_t>(std::max(image.width, 0)) * static_cast<std::size_t>(std::max(image.height, 0));
    // averagePixel indexes the pixels as y * width + x, which needs exactly width × height pixels.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
        return image;
    }
    // The target rounds to the nearest whole pixel, with a minimum of 1: 0.4 gives 1, and 10.5
    // gives 11 because lround rounds halves away from zero.
    const int width = std::max(1, static_cast<int>(std::lround(size.width)));
    const int height = std::max(1, static_cast<int>(std::lround(size.height)));
    PixelImage resized{.width = width, .height = height, .pixels = {}};
    resized.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const Span rows = sourceSpan(y, height, image.height);
        for (int x = 0; x < width; ++x) {
            resized.pixels.push_back(averagePixel(image, sourceSpan(x, width, image.width), rows));
        }
    }
    return resized;
}

} // namespace

PlatformImage resizedCopy(const PlatformImage& image, Size size) {
    if (const auto* pixels = std::get_if<PixelImage>(&image)) {
        return resizedPixels(*pixels, size);
    }
    SymbolImage symbol = std::get<SymbolImage>(image);
    // The smaller side wins, so a 16 × 24 request draws the symbol at 16 points.
    symbol.pointSize = std::min(size.width, size.height);
    return symbol;
}

} // namespace barlo

/*
 * Makes a placeholder app icon: a rounded square of one opaque colour derived from the seed
 * string, so the same bundle identifier always gets the same icon.
 */
#include "platform/sim/processes/AppIcon.h"

#include <cstddef>
#include <cstdint>

namespace barlo::sim {
namespace {

// 32-bit FNV-1a over the string's bytes.
std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2'166'136'261U;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16'777'619U;
    }
    return hash;
}

// Outside the rounded square: a corner radius of a fifth of the side, one
// pixel at 16.
bool isCorner(int x, int y, int size) {
    const double radius = size / 5.0;
    // Clamps the pixel centre into the inner square [radius, size - radius]. A centre farther than
    // radius from its clamped point lies outside the rounding.
    const double cx = x + 0.5 < radius ? radius : (x + 0.5 > size - radius ? size - radius : x + 0.5);
    const double cy = y + 0.5 < radius ? radius : (y + 0.5 > size - radius ? size - radius : y + 0.5);
    const double dx = x + 0.5 - cx;
    const double dy = y + 0.5 - cy;
    // At size 16 (radius 3.2), pixel (0, 0) has 2.7² + 2.7² = 14.58 > 10.24 and is cut off, while
    // (1, 0) gives 10.18 and stays.
    return dx * dx + dy * dy > radius * radius;
}

} // namespace

PixelImage appIcon(std::string_view seed, int size) {
    // The top byte is set and the low three bytes come from the hash.
    const std::uint32_t colour = 0xFF000000U | (fnv1a(seed) & 0x00FFFFFFU);
    PixelImage image{size, size, {}};
    image.pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixels are pushed row by row, and corner pixels are 0.
            image.pixels.push_back(isCorner(x, y, size) ? 0U : colour);
        }
    }
    return image;
}

} // namespace barlo::sim

#include "platform/sim/processes/AppIcon.h"

#include <cstddef>
#include <cstdint>

namespace barlo::sim {
namespace {

constexpr int iconSize = 16;

std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2'166'136'261U;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16'777'619U;
    }
    return hash;
}

bool isCorner(int x, int y) {
    const int last = iconSize - 1;
    return (x == 0 || x == last) && (y == 0 || y == last);
}

} // namespace

PixelImage appIcon(std::string_view seed) {
    const std::uint32_t colour = 0xFF000000U | (fnv1a(seed) & 0x00FFFFFFU);
    PixelImage image{iconSize, iconSize, {}};
    image.pixels.reserve(std::size_t{iconSize} * iconSize);
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            image.pixels.push_back(isCorner(x, y) ? 0U : colour);
        }
    }
    return image;
}

} // namespace barlo::sim

#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace barlo {

enum class SymbolWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

// A reference to a system symbol, drawn by the look's symbol painter at a
// point size and weight. A template image is tinted by whoever draws it.
struct SymbolImage {
    std::string name;
    double pointSize = 13;
    SymbolWeight weight = SymbolWeight::regular;
    std::string accessibilityDescription;
    bool isTemplate = false;
    bool operator==(const SymbolImage&) const = default;
};

// Pixels, 32-bit ARGB (premultiplied), row by row: an application's icon.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool operator==(const PixelImage&) const = default;
};

// The image value the program passes around without knowing Qt; views
// convert it where they draw.
using PlatformImage = std::variant<PixelImage, SymbolImage>;

} // namespace barlo

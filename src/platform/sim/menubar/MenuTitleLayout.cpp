/*
 * Places menu titles left to right, with widths from code-point counts, and moves any title that
 * would overlap the notch to the notch's right edge.
 */
#include "platform/sim/menubar/MenuTitleLayout.h"

#include <cstddef>

namespace barlo::sim {
namespace {

constexpr double firstTitleX = 10;
constexpr double widthPerCharacter = 7;
constexpr double padding = 8;

std::size_t codePoints(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Counts ASCII and UTF-8 lead bytes only, so "é" (two bytes) counts as one character.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) { // not a continuation byte
            ++count;
        }
    }
    return count;
}

} // namespace

std::vector<MenuTitleFrame> layOutMenuTitles(const std::vector<std::string>& titles, std::optional<Rect> notch) {
    std::vector<MenuTitleFrame> frames;
    frames.reserve(titles.size());
    double x = firstTitleX;
    for (const std::string& title : titles) {
        const double width = widthPerCharacter * static_cast<double>(codePoints(title)) + 2 * padding;
        // This is an overlap test on spans: with a notch of [100, 200], a title at x 90 and width
        // 44 reaches 134, overlaps the notch and moves to 200.
        if (notch && x < notch->maxX() && x + width > notch->minX()) {
            x = notch->maxX();
        }
        frames.push_back({title, x, width});
        x += width;
    }
    return frames;
}

} // namespace barlo::sim

#pragma once

#include "platform/Geometry.h"
#include "platform/sim/SimMacOnly.h"

#include <optional>
#include <string>
#include <vector>

namespace barlo::sim {

// Where one menu title of the frontmost app stands in the menu bar.
struct MenuTitleFrame {
    std::string title;
    double minX = 0;
    double width = 0;

    double maxX() const { return minX + width; }
    bool operator==(const MenuTitleFrame&) const = default;
};

// Lays out the frontmost app's menu titles (SimMac draws no text, so widths
// come from a rule rather than from a font):
// - Titles stand left to right from x = 10, each right after the previous.
// - A title of n characters (Unicode code points) is 7n + 16 points wide:
//   7 per character and 8 of padding on either side.
// - A title that would reach into the notch starts at the notch's right edge.
//
// Worked example: "Foxglove Text Editor" (20 characters), "File", "Edit",
// "View", "Window", "Help" stand at [10, 166], [166, 210], [210, 254],
// [254, 298], [298, 356] and [356, 400].
std::vector<MenuTitleFrame> layOutMenuTitles(const std::vector<std::string>& titles, std::optional<Rect> notch);

} // namespace barlo::sim

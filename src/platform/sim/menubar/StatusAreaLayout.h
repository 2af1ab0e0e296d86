#pragma once

#include "platform/sim/SimMacOnly.h"

#include <optional>
#include <vector>

namespace barlo::sim {

// What the status area is laid out from. Only x matters: the strip's y and
// height are the menu bar's.
struct StatusAreaLayoutInput {
    struct Item {
        int id = 0;
        // The width the item asks for, already resolved to points (>= 0).
        double length = 0;
        // The length is set by the item's app (as Barlo's dividers); such an
        // item is narrowed rather than overflowed when it does not fit.
        bool variableLength = false;
        // The gap left of the item, its owner's spacing; `spacing` when absent.
        std::optional<double> spacing;
    };

    std::vector<Item> order; // left to right
    double left = 0;         // L: where the frontmost app's menus (or the notch) end
    double right = 0;        // R: maxX(screen) - 8
    double spacing = 16;     // S: right of the overflow button, and wherever an item has none of its own (>= 0)
    bool overflowExpanded = false;
};

// Where each item stands. Layout walks the order from the right with a cursor
// x = R: an item of width w <= x - L goes to [x - w, x] and x becomes
// x - w - S, S being the gap left of that item (its own spacing, or the
// bar's). A variable-length item that does not fit is narrowed to [L, x]
// when x - L > 0, and nothing further left fits; any other item that does not
// fit overflows with every item left of it. When anything overflows, the
// overflow button stands at [L, L + 16] and the walk is redone with
// L + 16 + S as the left boundary.
//
// Worked example: a 1512-point screen without a notch, menus ending at 400
// (L = 408, R = 1504), S = 16, and left to right Barlo's divider and system
// items of 24 and 70 points. The divider's right edge is
// 1504 - 70 - 16 - 24 - 16 = 1378 with 970 points of room: a length of 483
// is placed at [895, 1378], a length of 1,000 is narrowed to [408, 1378].
//
// Where the rule is silent:
// - An item longer than 10,000 points is off the bar wherever it stands: it
//   takes no room and no spacing, never overflows and never brings up the
//   overflow button, even left of an overflowing item.
// - Items left of a narrowed item overflow. The narrowed item itself does not
//   count as overflow: on its own it brings up no overflow button.
// - A variable-length item facing x - L <= 0 does not fit: it overflows with
//   everything left of it rather than being narrowed to nothing.
// - The walk with the button is final. It never overflows fewer items than the
//   first walk, since the cursor is the same and the room smaller.
// - Overflowed and off-bar items keep their lengths and order and are strung
//   out left of the screen, each its own gap left of it, the rightmost ending
//   16 points left of x = 0, so that even an empty one is off screen. They
//   cannot be hit.
// - Expanding the overflow moves the button along with every placed and
//   narrowed item, left by the overflowed widths plus each overflowed item's
//   gap; the overflowed items, still marked overflowed, then stand in order,
//   each its gap apart, ending at R, and can be hit. Off-bar items stay off
//   screen. With nothing overflowed there is nothing to expand and the flag
//   changes nothing.
struct StatusAreaLayout {
    static constexpr double overflowButtonWidth = 16;
    static constexpr double offBarLength = 10'000; // longer than this is off the bar

    struct Span {
        double minX = 0;
        double width = 0;

        constexpr double maxX() const { return minX + width; }
        bool operator==(const Span&) const = default;
    };

    enum class State { placed, narrowed, overflowed, offBar };

    struct Frame {
        int id = 0;
        Span span;
        State state = State::placed;
        bool operator==(const Frame&) const = default;
    };

    std::vector<Frame> items; // in the input's order
    std::optional<Span> overflowButton;

    bool operator==(const StatusAreaLayout&) const = default;
};

StatusAreaLayout layOutStatusArea(const StatusAreaLayoutInput& input);

} // namespace barlo::sim

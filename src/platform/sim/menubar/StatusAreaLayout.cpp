/*
 * Lays out the status area in up to four passes over one frame per item. A right-to-left walk
 * places items from R towards L. If any item overflowed, the overflow button takes [L, L + 16] and
 * the walk is redone against a tighter left edge, so its result replaces the first. All overflowed
 * and off-bar items are then strung out left of x = 0. When the overflow is expanded, they are
 * brought back in at R and everything shown moves left to make room.
 */
#include "platform/sim/menubar/StatusAreaLayout.h"

#include <cstddef>

namespace barlo::sim {
namespace {

using Frame = StatusAreaLayout::Frame;
using Span = StatusAreaLayout::Span;
using State = StatusAreaLayout::State;

// Keeps even an empty off-screen item clear of the screen's left edge.
constexpr double offScreenGap = 16;

// Overflowed and off-bar items are strung out together, but only overflowed ones come back when
// the overflow expands.
bool isOffScreen(State state) { return state == State::overflowed || state == State::offBar; }

double gapLeftOf(const StatusAreaLayoutInput::Item& item, const StatusAreaLayoutInput& input) {
    return item.spacing.value_or(input.spacing);
}

bool anyOverflowed(const std::vector<Frame>& frames) {
    for (const Frame& frame : frames) {
        if (frame.state == State::overflowed) {
            return true;
        }
    }
    return false;
}

// One right-to-left walk against `left`. Off-screen items get their lengths
// here and their places afterwards.
std::vector<Frame> walk(const StatusAreaLayoutInput& input, double left) {
    // Frames are indexed like input.order, which lets stringOut find each frame's gap through
    // input.order[i].
    std::vector<Frame> frames(input.order.size());
    double x = input.right;
    bool nothingFits = false;
    // Counts i down from size - 1 to 0 without unsigned wrap-around, and does nothing for an empty
    // order.
    for (std::size_t i = input.order.size(); i-- > 0;) {
        const StatusAreaLayoutInput::Item& item = input.order[i];
        const double room = x - left;
        // Tested first, so an oversized item takes no room even after nothingFits is set, and the
        // cursor stays where it is.
        if (item.length > StatusAreaLayout::offBarLength) {
            frames[i] = {item.id, {0, item.length}, State::offBar};
        } else if (!nothingFits && item.length <= room) {
            frames[i] = {item.id, {x - item.length, item.length}, State::placed};
            x -= item.length + gapLeftOf(item, input);
        } else if (!nothingFits && item.variableLength && room > 0) {
            frames[i] = {item.id, {left, room}, State::narrowed};
            nothingFits = true;
        } else {
            // minX 0 is provisional: the off-screen pass below sets it.
            frames[i] = {item.id, {0, item.length}, State::overflowed};
            nothingFits = true;
        }
    }
    return frames;
}

// Strings the frames matching `selected` out leftwards from `rightEdge`, in
// order, each its gap apart, and returns where the next one would end.
template <typename Predicate>
double stringOut(std::vector<Frame>& frames, const StatusAreaLayoutInput& input, double rightEdge, Predicate selected) {
    double x = rightEdge;
    for (std::size_t i = frames.size(); i-- > 0;) {
        if (selected(frames[i].state)) {
            frames[i].span.minX = x - frames[i].span.width;
            x = frames[i].span.minX - gapLeftOf(input.order[i], input);
        }
    }
    return x;
}

void expand(StatusAreaLayout& layout, const StatusAreaLayoutInput& input) {
    const double nextEdge =
        stringOut(layout.items, input, input.right, [](State state) { return state == State::overflowed; });
    // Example: overflowed items of 30 and 22 (left to right), both with gap 16, from R = 1504. The
    // 22 goes to [1482, 1504], the 30 to [1436, 1466], and the next edge is 1420, so the shift is
    // 84.
    const double shift = input.right - nextEdge; // the overflowed widths plus each one's gap
    for (Frame& frame : layout.items) {
        if (!isOffScreen(frame.state)) {
            frame.span.minX -= shift;
        }
    }
    // Only called when the button exists (checked below).
    layout.overflowButton->minX -= shift;
}

} // namespace

StatusAreaLayout layOutStatusArea(const StatusAreaLayoutInput& input) {
    StatusAreaLayout layout{walk(input, input.left), std::nullopt};
    if (anyOverflowed(layout.items)) {
        layout.overflowButton = Span{input.left, StatusAreaLayout::overflowButtonWidth};
        // Uses the bar's spacing for the gap right of the button, not any item's own spacing.
        layout.items = walk(input, input.left + StatusAreaLayout::overflowButtonWidth + input.spacing);
    }
    // The rightmost off-screen item ends at x = -16.
    stringOut(layout.items, input, -offScreenGap, isOffScreen);
    if (input.overflowExpanded && layout.overflowButton) {
        expand(layout, input);
    }
    return layout;
}

} // namespace barlo::sim

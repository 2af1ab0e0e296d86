#pragma once

#include <algorithm>

namespace barlo {

// Points and rectangles as the platform's CGPoint and CGRect. Two spaces use
// them: screen space (origin at the bottom left of the primary screen, y up:
// window and screen frames, the pointer's mouseLocation) and accessibility
// space (origin at the top left of the primary screen, y down: accessibility
// frames, synthetic events, event taps). x is the same in both; each
// interface says which space it uses.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr double minX() const { return origin.x; }
    constexpr double maxX() const { return origin.x + size.width; }
    constexpr double minY() const { return origin.y; }
    constexpr double maxY() const { return origin.y + size.height; }
    constexpr double midX() const { return origin.x + size.width / 2; }
    constexpr double midY() const { return origin.y + size.height / 2; }
    constexpr Point center() const { return {midX(), midY()}; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    // Half-open, as CGRectContainsPoint: the maximum edges are outside.
    bool contains(Point point) const {
        return !isEmpty() && point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
    }
    // As CGRectInset: positive amounts shrink the rectangle on both sides.
    Rect insetBy(double dx, double dy) const {
        return {{origin.x + dx, origin.y + dy}, {size.width - 2 * dx, size.height - 2 * dy}};
    }

    bool operator==(const Rect&) const = default;
};

// The same point or rectangle in the other space, flipped about the top edge
// of the primary screen (`primaryMaxY` is that screen's frame's maxY).
inline Point flipped(Point point, double primaryMaxY) { return {point.x, primaryMaxY - point.y}; }
inline Rect flipped(Rect rect, double primaryMaxY) { return {{rect.origin.x, primaryMaxY - rect.maxY()}, rect.size}; }

} // namespace barlo

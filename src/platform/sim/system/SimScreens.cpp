/*
 * Models the displays as an ordered list whose first entry is primary and sits at the origin. It
 * derives each screen's visible frame and notch from the menu bar strip, picks the main screen by
 * its overlap with the key window, and flips coordinates about the primary's top edge. Connect and
 * disconnect both keep the list's order and emit `changed`.
 */
#include "platform/sim/system/SimScreens.h"

#include <algorithm>

namespace barlo::sim {
namespace {

// Area shared by two rectangles, zero when they only touch or are apart. For example,
// (0,0,100,100) and (50,50,100,100) give width 50 and height 50, so 2500.
double overlapArea(const Rect& a, const Rect& b) {
    const double width = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const double height = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return width > 0 && height > 0 ? width * height : 0;
}

} // namespace

// Y grows upward, so the strip is the top of the frame. The visible frame keeps its origin and
// loses `statusBarThickness` of height.
ScreenInfo SimScreens::describe(const Screen& screen) {
    const double thickness = statusBarThickness;
    ScreenInfo info{screen.frame, screen.frame, std::nullopt};
    info.visibleFrame.size.height -= thickness;
    if (screen.notch) {
        // The notch's x is measured from the screen's left edge, and its y is the bottom of the
        // strip. For example, frame (0,0,1512,982) with a notch at minX 656 and width 200 gives
        // (656,958,200,24).
        info.notch = Rect{{screen.frame.minX() + screen.notch->minX, screen.frame.maxY() - thickness},
                          {screen.notch->width, thickness}};
    }
    return info;
}

std::vector<ScreenInfo> SimScreens::screens() const {
    std::vector<ScreenInfo> result;
    result.reserve(screens_.size());
    for (const Screen& screen : screens_) {
        result.push_back(describe(screen));
    }
    return result;
}

std::optional<ScreenInfo> SimScreens::mainScreen() const {
    if (screens_.empty()) {
        return std::nullopt;
    }
    // Starts at the primary screen with area 0, and only a strictly larger overlap wins. So no key
    // window, or no overlap, keeps the primary, and ties go to the earlier screen.
    const Screen* best = &screens_.front();
    double bestArea = 0;
    for (const Screen& screen : screens_) {
        const double area = keyWindowFrame_ ? overlapArea(screen.frame, *keyWindowFrame_) : 0;
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    return describe(*best);
}

std::optional<ScreenInfo> SimScreens::primary() const {
    if (screens_.empty()) {
        return std::nullopt;
    }
    return describe(screens_.front());
}

ScreenId SimScreens::connect(Size size, std::optional<Point> origin, std::optional<Notch> notch) {
    Point place{0, 0};
    // The first screen ignores `origin` and stands at (0,0). A later one without an origin stands
    // at x = last.maxX, y = last.maxY - height. For example, after (0,0,1440,900), a 1920x1080
    // screen lands at (1440,-180).
    if (!screens_.empty()) {
        const Rect& last = screens_.back().frame;
        place = origin.value_or(Point{last.maxX(), last.maxY() - size.height});
    }
    // Ids only grow, so an id is never reused after its screen is disconnected.
    const ScreenId id = nextId_++;
    screens_.push_back({id, {place, size}, notch});
    changed_.emit();
    return id;
}

void SimScreens::disconnect(ScreenId id) {
    const auto found = std::find_if(screens_.begin(), screens_.end(), [id](const Screen& s) { return s.id == id; });
    if (found == screens_.end()) {
        return;
    }
    screens_.erase(found);
    // Every frame is shifted by the new first screen's origin. If the primary stayed, that shift
    // is (0,0) and nothing moves.
    if (!screens_.empty()) {
        const Point shift = screens_.front().frame.origin;
        for (Screen& screen : screens_) {
            screen.frame.origin = {screen.frame.origin.x - shift.x, screen.frame.origin.y - shift.y};
        }
    }
    changed_.emit();
}

Point SimScreens::flipped(Point point) const {
    // The flip axis is the primary's top edge, or 0 when no screen is connected.
    return barlo::flipped(point, screens_.empty() ? 0 : screens_.front().frame.maxY());
}

Rect SimScreens::flipped(Rect rect) const {
    return barlo::flipped(rect, screens_.empty() ? 0 : screens_.front().frame.maxY());
}

std::vector<ScreenId> SimScreens::ids() const {
    std::vector<ScreenId> ids;
    for (const Screen& screen : screens_) {
        ids.push_back(screen.id);
    }
    return ids;
}

} // namespace barlo::sim

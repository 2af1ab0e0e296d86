/*
 * Reports where the frontmost app's menu titles stand, and what lies at a point of the primary
 * screen's menu bar strip.
 */
#include "platform/sim/menubar/SimMenuBar.h"

namespace barlo::sim {

std::vector<MenuTitleFrame> SimMenuBar::menuTitles() const {
    const SimApplication* frontmost = applications_.frontmost();
    const auto primary = screens_.primary();
    if (!frontmost || !primary) {
        return {};
    }
    return layOutMenuTitles(frontmost->menuTitles, primary->notch);
}

std::optional<MenuBarHit> SimMenuBar::hitTest(Point point) const {
    const auto primary = screens_.primary();
    // Without a primary screen the strip is zero wide, so every point misses.
    const Rect strip{{0, 0}, {primary ? primary->frame.size.width : 0, SimScreens::statusBarThickness}};
    if (!strip.contains(point)) {
        return std::nullopt;
    }
    // itemAt runs before the title scan, so an item pushed over the menus is what the point hits.
    if (const auto item = statusArea_.itemAt(point)) {
        const auto kind =
            item->id == StatusArea::overflowButtonId ? MenuBarHit::Kind::overflowButton : MenuBarHit::Kind::statusItem;
        return MenuBarHit{kind, item->pid, item->id};
    }
    const SimApplication* frontmost = applications_.frontmost();
    const pid_t owner = frontmost ? frontmost->pid : 0;
    // The hit test uses the same notch-adjusted layout that menuTitles reports.
    const auto titles = menuTitles();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // Spans are half-open: a point on a title's right edge belongs to the next title.
        if (point.x >= titles[i].minX && point.x < titles[i].maxX()) {
            return MenuBarHit{MenuBarHit::Kind::menuTitle, owner, static_cast<int>(i)};
        }
    }
    return MenuBarHit{MenuBarHit::Kind::menuBar, owner, 0};
}

} // namespace barlo::sim

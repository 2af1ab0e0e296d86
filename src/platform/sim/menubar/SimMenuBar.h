#pragma once

#include "platform/Geometry.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/menubar/MenuTitleLayout.h"
#include "platform/sim/menubar/StatusArea.h"
#include "platform/sim/processes/SimApplications.h"
#include "platform/sim/system/SimAppearance.h"
#include "platform/sim/system/SimScreens.h"

#include <optional>
#include <vector>

namespace barlo::sim {

// What stands at a point of the menu bar.
struct MenuBarHit {
    enum class Kind { statusItem, overflowButton, menuTitle, menuBar };

    Kind kind = Kind::menuBar;
    // The owner: the item's app, or for a menu title and the bare menu bar
    // the frontmost app (0 when no app is frontmost).
    pid_t pid = 0;
    // The status item's id, or the menu title's index.
    int index = 0;
};

// The menu bar of the primary screen: the frontmost app's menu titles at the
// left, the status area at the right.
//
// Rules:
// - Only the primary screen's menu bar strip (the top `statusBarThickness`
//   points) is menu bar; other screens' strips answer nothing here.
// - Status items and the overflow button lie above menu titles (an expanded
//   overflow can push items over the menus); what is neither is the bare
//   menu bar, which belongs to the frontmost app.
// - The menu bar follows the system appearance (SimAppearance).
class SimMenuBar {
public:
    SimMenuBar(const SimScreens& screens, const SimApplications& applications, const SimAppearance& appearance)
        : screens_(screens), applications_(applications), appearance_(appearance), statusArea_(screens, applications) {}

    const SimScreens& screens() const { return screens_; }
    const SimApplications& applications() const { return applications_; }
    StatusArea& statusArea() { return statusArea_; }
    const StatusArea& statusArea() const { return statusArea_; }

    // The frontmost app's menu titles where they stand.
    std::vector<MenuTitleFrame> menuTitles() const;
    // `point` in accessibility space; nothing off the menu bar.
    std::optional<MenuBarHit> hitTest(Point point) const;

    const SimAppearance& appearance() const { return appearance_; }

private:
    const SimScreens& screens_;
    const SimApplications& applications_;
    const SimAppearance& appearance_;
    StatusArea statusArea_;
};

} // namespace barlo::sim

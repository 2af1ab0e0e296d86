#pragma once

#include "platform/Geometry.h"
#include "platform/InputEvent.h"
#include "platform/Menu.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/menubar/SimMenuBar.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace barlo::sim {

// The menu open on the machine: at most one at a time, never a nested event loop.
//
// Rules:
// - Opening a menu closes the one open before. Barlo's menus open below one
//   of its status items (top left at the item's left edge and the bottom of
//   the menu bar) or popped up at a point (top left there).
// - A Barlo menu lies inside the visible frame of the screen where it opens,
//   as on macOS: one that would run past the right edge ends at the item's
//   right edge (a pop-up: at its point), one that would run past the bottom
//   pops up above its point; then it shifts until it fits. Another app's
//   menu opens when the user clicks its status item or one of its menu
//   titles; it is recorded by owner and by what was clicked, and has no rows.
// - A Barlo menu's rows stand top to bottom: commands and section headers 22
//   points high, separators 12. It is as wide as its widest row needs, and
//   at least 180: 60 points plus 7 a character of the title; a key
//   equivalent adds 20 and 7 for its key and each of its modifiers, an
//   image 22. Another app's menu has an empty frame.
// - While a menu is open it takes the mouse and key events that pass the
//   taps and monitors: a mouse down outside it closes it and goes no
//   further; releasing a button on an enabled command chooses it; escape
//   (key code 53) closes it; nothing else happens.
// - Choosing a command (a release on its row, or `chooseMenuItem` with its
//   title among the menu's own enabled commands, not a submenu's) closes the
//   menu and runs the action on the main loop, unless its app has quit by then.
// - A menu closes when its app quits.
// - `changed` is emitted after a menu opens or closes.
class SimMenus {
public:
    static constexpr double rowHeight = 22;
    static constexpr double separatorHeight = 12;
    static constexpr double minimumWidth = 180;
    static constexpr std::uint16_t escapeKeyCode = 53;

    struct OpenMenu {
        enum class Anchor { statusItem, point, menuTitle };

        pid_t owner = 0;
        // Barlo's menu; null for another app's.
        std::shared_ptr<Menu> menu;
        Anchor anchor = Anchor::point;
        // The status item's id or the menu title's index.
        int index = 0;
        // In accessibility space.
        Rect frame;
    };

    SimMenus(RunLoop& loop, SimMenuBar& menuBar);
    SimMenus(const SimMenus&) = delete;
    SimMenus& operator=(const SimMenus&) = delete;

    // `menu` is null for another app's status item.
    void openBelowStatusItem(pid_t owner, std::shared_ptr<Menu> menu, int itemId);
    // `location` in screen space.
    void popUp(pid_t owner, std::shared_ptr<Menu> menu, Point location);
    void openMenuTitle(pid_t owner, int index);

    const std::optional<OpenMenu>& openMenu() const { return open_; }
    // The user chooses a command of the open menu; false when it has none
    // enabled with that title.
    bool chooseMenuItem(const std::string& title);
    void close() { show(std::nullopt); }
    // An event that reached the open menu.
    void handle(const InputEvent& event);

    const Signal<>& changed() const { return changed_; }

private:
    void show(std::optional<OpenMenu> menu);
    void choose(const MenuItem& item);
    // `menu` moved inside the visible frame of its screen; see the rules.
    Rect placed(const Rect& menu, Point anchor, bool flipsVertically) const;
    // The command row under `point` (accessibility space), if any.
    const MenuItem* commandAt(Point point) const;

    RunLoop& loop_;
    SimMenuBar& menuBar_;
    std::optional<OpenMenu> open_;
    Subscription terminated_;
    Signal<> changed_;
};

} // namespace barlo::sim

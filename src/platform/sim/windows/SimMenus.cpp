/*
 * Sizes, places and runs the single open menu. Each opening call sizes a Barlo menu from its
 * items, converts the anchor into accessibility space and moves the frame inside its screen's
 * visible frame; show then stores it and emits changed. handle turns mouse and key events into
 * closing or into choose, which closes first and posts the action to the run loop.
 */
#include "platform/sim/windows/SimMenus.h"

#include "platform/sim/input/InputEventKinds.h"

#include <algorithm>
#include <bit>

namespace barlo::sim {
namespace {

constexpr double widthPerCharacter = 7;
constexpr double widthAroundTitles = 60;
constexpr double gapBeforeKeyEquivalent = 20;
constexpr double widthOfImage = 22;

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "é" is two bytes but one
// character.
std::size_t codePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

double heightOf(const MenuItem& item) {
    return item.kind == MenuItem::Kind::separator ? SimMenus::separatorHeight : SimMenus::rowHeight;
}

double widthOf(const MenuItem& item) {
    // "Quit" gives 60 + 4 × 7 = 88; a key equivalent with one modifier bit in the shortcut mask
    // adds 20 + 2 × 7 = 34 (the +1 is the key itself), making 122, which sizeOf raises to the 180
    // minimum.
    double width = widthAroundTitles + widthPerCharacter * static_cast<double>(codePoints(item.title));
    if (!item.keyEquivalent.empty()) {
        const auto modifiers =
            std::popcount(item.keyEquivalentModifierMask & ModifierFlag::deviceIndependentShortcutMask);
        width += gapBeforeKeyEquivalent + widthPerCharacter * static_cast<double>(modifiers + 1);
    }
    if (item.image) {
        width += widthOfImage;
    }
    return width;
}

Size sizeOf(const Menu& menu) {
    Size size{SimMenus::minimumWidth, 0};
    for (const MenuItem& item : menu.items()) {
        size.width = std::max(size.width, widthOf(item));
        size.height += heightOf(item);
    }
    return size;
}

// The visible frame, in accessibility space, of the screen holding `point`
// (accessibility space), else of the primary screen.
std::optional<Rect> visibleFrameAt(const SimScreens& screens, Point point) {
    // The first listed screen is the fallback; a later screen replaces it only when its frame
    // contains the point, and the loop stops there. With no screens the result is empty and placed
    // leaves the menu where it is.
    std::optional<Rect> found;
    for (const ScreenInfo& screen : screens.screens()) {
        const Rect frame = screens.flipped(screen.frame);
        if (!found || frame.contains(point)) {
            found = screens.flipped(screen.visibleFrame);
        }
        if (frame.contains(point)) {
            break;
        }
    }
    return found;
}

// Moves `menu` into `visible`: one that would run past an edge opens on the
// other side of `anchor` (a pop-up's point; x only for a status item's menu,
// which always hangs below the menu bar), then shifts until it fits.
Rect placedInside(Rect menu, const Rect& visible, Point anchor, bool flipsVertically) {
    // In accessibility space y grows downward, so maxY is the bottom edge. Example: on a screen
    // 1440 wide, a 200-wide pop-up at x 1300 would end at 1500, so it moves to 1300 − 200 = 1100.
    if (menu.maxX() > visible.maxX()) {
        menu.origin.x = anchor.x - menu.size.width;
    }
    if (flipsVertically && menu.maxY() > visible.maxY()) {
        menu.origin.y = anchor.y - menu.size.height;
    }
    // The std::max keeps the clamp's upper bound from falling below its lower one, so a menu wider
    // than the screen starts at the screen's left edge.
    menu.origin.x =
        std::clamp(menu.origin.x, visible.minX(), std::max(visible.minX(), visible.maxX() - menu.size.width));
    menu.origin.y =
        std::clamp(menu.origin.y, visible.minY(), std::max(visible.minY(), visible.maxY() - menu.size.height));
    return menu;
}

} // namespace

SimMenus::SimMenus(RunLoop& loop, SimMenuBar& menuBar) : loop_(loop), menuBar_(menuBar) {
    terminated_ = menuBar_.applications().terminated().connect([this](const SimApplication& app) {
        // Only a menu owned by the quitting app closes.
        if (open_ && open_->owner == app.pid) {
            close();
        }
    });
}

void SimMenus::openBelowStatusItem(pid_t owner, std::shared_ptr<Menu> menu, int itemId) {
    const auto placement = menuBar_.statusArea().placement(itemId);
    // Without a placement for the item, the menu starts at x 0.
    const Point topLeft{placement ? placement->frame.minX() : 0, SimScreens::statusBarThickness};
    // Flipped at the item's right edge, a menu that does not fit ends where the item ends.
    const Point anchor{placement ? placement->frame.maxX() : 0, topLeft.y};
    // Another app's status item passes a null menu and gets an empty size.
    const Size size = menu ? sizeOf(*menu) : Size{};
    show(
        OpenMenu{owner, std::move(menu), OpenMenu::Anchor::statusItem, itemId, placed({topLeft, size}, anchor, false)});
}

void SimMenus::popUp(pid_t owner, std::shared_ptr<Menu> menu, Point location) {
    const Size size = menu ? sizeOf(*menu) : Size{};
    // The point doubles as the anchor, so a flipped pop-up ends at it, horizontally or vertically.
    const Point at = menuBar_.screens().flipped(location);
    show(OpenMenu{owner, std::move(menu), OpenMenu::Anchor::point, 0, placed({at, size}, at, true)});
}

void SimMenus::openMenuTitle(pid_t owner, int index) {
    const auto titles = menuBar_.menuTitles();
    // An index past the titles opens at x 0; the frame has no size and the menu has no rows.
    const double minX = index < static_cast<int>(titles.size()) ? titles[static_cast<std::size_t>(index)].minX : 0;
    show(OpenMenu{owner, nullptr, OpenMenu::Anchor::menuTitle, index, {{minX, SimScreens::statusBarThickness}, {}}});
}

Rect SimMenus::placed(const Rect& menu, Point anchor, bool flipsVertically) const {
    const auto visible = visibleFrameAt(menuBar_.screens(), menu.origin);
    return visible ? placedInside(menu, *visible, anchor, flipsVertically) : menu;
}

void SimMenus::show(std::optional<OpenMenu> menu) {
    // Closing when nothing is open emits nothing; opening always replaces the previous menu and
    // emits.
    if (!menu && !open_) {
        return;
    }
    open_ = std::move(menu);
    changed_.emit();
}

bool SimMenus::chooseMenuItem(const std::string& title) {
    // Another app's menu has no rows to choose.
    if (!open_ || !open_->menu) {
        return false;
    }
    const auto& items = open_->menu->items();
    // Only the menu's top-level items are searched, and the first enabled command with the title
    // wins.
    const auto found = std::find_if(items.begin(), items.end(), [&title](const MenuItem& item) {
        return item.kind == MenuItem::Kind::command && item.enabled && item.title == title;
    });
    if (found == items.end()) {
        return false;
    }
    choose(*found);
    return true;
}

void SimMenus::handle(const InputEvent& event) {
    if (!open_) {
        return;
    }
    // A mouse down inside the menu does nothing; only a later release picks a row.
    if (isMouseDown(event.type) && !open_->frame.contains(event.location)) {
        close();
    } else if (isMouseUp(event.type)) {
        if (const MenuItem* item = commandAt(event.location)) {
            choose(*item);
        }
    } else if (event.type == EventType::keyDown && event.keyCode == escapeKeyCode) {
        close();
    }
}

// The menu closes at once; the action runs on the main loop, as after menu tracking.
void SimMenus::choose(const MenuItem& item) {
    // The owner and the action are copied first, because close drops open_, which may release the
    // menu that `item` belongs to.
    const pid_t owner = open_->owner;
    auto action = item.action;
    close();
    if (!action) {
        return;
    }
    // The owner is looked up again when the action runs, since the app can quit between the choice
    // and the next turn of the loop.
    loop_.post([this, owner, action = std::move(action)] {
        if (menuBar_.applications().find(owner)) {
            action();
        }
    });
}

const MenuItem* SimMenus::commandAt(Point point) const {
    if (!open_->menu || !open_->frame.contains(point)) {
        return nullptr;
    }
    // Rows stack downward from the frame's top: with a command, a separator and a command, the
    // third row covers 34 to 56 points below the top. Rows are half-open, so y 22 belongs to the
    // separator.
    double top = open_->frame.minY();
    for (const MenuItem& item : open_->menu->items()) {
        const double bottom = top + heightOf(item);
        if (point.y >= top && point.y < bottom) {
            return item.kind == MenuItem::Kind::command && item.enabled ? &item : nullptr;
        }
        top = bottom;
    }
    return nullptr;
}

} // namespace barlo::sim

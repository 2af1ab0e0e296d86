/*
 * Turns a status item's requested length into a status-area entry, registers it, and wires the
 * button's menu opener to open the item's menu below it.
 */
#include "platform/sim/menubar/SimStatusItem.h"

namespace barlo::sim {
namespace {

struct ResolvedLength {
    double points = 0;
    bool narrowable = false;
};

ResolvedLength resolve(double length) {
    if (length >= 0) {
        return {length, true};
    }
    if (length == StatusBar::squareLength) {
        return {SimScreens::statusBarThickness, false};
    }
    // Any other negative length, such as variableLength, takes no width until the app sets one.
    return {0, false};
}

StatusAreaEntry entryFor(pid_t pid, double length) {
    const ResolvedLength resolved = resolve(length);
    return {.pid = pid, .length = resolved.points, .narrowable = resolved.narrowable};
}

} // namespace

SimStatusItem::SimStatusItem(SimMenuBar& menuBar, SimMenus& menus, pid_t pid, double length)
    : area_(menuBar.statusArea()), menus_(menus), pid_(pid), length_(length), id_(area_.add(entryFor(pid, length))),
      button_(menuBar, id_) {
    button_.setMenuOpener([this] { return openMenu(); });
}

// The area ignores ids it no longer has, so an item that was already removed can still be
// destroyed.
SimStatusItem::~SimStatusItem() { remove(); }

bool SimStatusItem::openMenu() {
    if (!menu_) {
        return false;
    }
    menus_.openBelowStatusItem(pid_, menu_, id_);
    return true;
}

void SimStatusItem::setLength(double length) {
    length_ = length;
    const ResolvedLength resolved = resolve(length);
    area_.setLength(id_, resolved.points, resolved.narrowable);
}

} // namespace barlo::sim

#pragma once

#include "platform/StatusBar.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/menubar/SimMenuBar.h"
#include "platform/sim/menubar/SimStatusBarButton.h"
#include "platform/sim/menubar/StatusArea.h"
#include "platform/sim/windows/SimMenus.h"

#include <memory>
#include <sys/types.h>

namespace barlo::sim {

// One of Barlo's status items: an entry of the status area owned by its process.
//
// Rules:
// - A length of 0 or more is the item's width, and the item can be narrowed
//   (its app sets its length). `squareLength` is the status bar's thickness
//   and `variableLength` (the app sizes the item later) 0 points; neither
//   can be narrowed. `length` reports what was set.
// - Every change relays out the menu bar at once.
// - `removeStatusItem`, or letting go of the item, takes it off the menu bar;
//   a removed item ignores changes and has no frame.
// - A click on its button opens its menu, when it has one, below the item
//   (SimMenus) instead of sending the action. The open menu stays open when
//   the item lets go of it.
class SimStatusItem final : public StatusItem {
public:
    SimStatusItem(SimMenuBar& menuBar, SimMenus& menus, pid_t pid, double length);
    ~SimStatusItem() override;
    SimStatusItem(const SimStatusItem&) = delete;
    SimStatusItem& operator=(const SimStatusItem&) = delete;

    double length() const override { return length_; }
    void setLength(double length) override;
    void setAutosaveName(const std::string& name) override { area_.setAutosaveName(id_, name); }
    SimStatusBarButton& button() override { return button_; }
    void setMenu(std::shared_ptr<Menu> menu) override { menu_ = std::move(menu); }

    // The item's id in the status area.
    int id() const { return id_; }
    const std::shared_ptr<Menu>& menu() const { return menu_; }
    void remove() { area_.remove(id_); }

private:
    bool openMenu();

    StatusArea& area_;
    SimMenus& menus_;
    pid_t pid_;
    double length_;
    int id_;
    SimStatusBarButton button_;
    std::shared_ptr<Menu> menu_;
};

} // namespace barlo::sim

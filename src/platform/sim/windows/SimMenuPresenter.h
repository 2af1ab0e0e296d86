#pragma once

#include "platform/MenuPresenter.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/windows/SimMenus.h"

#include <sys/types.h>

namespace barlo::sim {

// Pop-up menus of one Barlo process: they open on the machine (SimMenus)
// and return at once.
class SimMenuPresenter final : public MenuPresenter {
public:
    SimMenuPresenter(SimMenus& menus, pid_t pid) : menus_(menus), pid_(pid) {}

    void popUpMenu(std::shared_ptr<Menu> menu, Point location) override {
        menus_.popUp(pid_, std::move(menu), location);
    }

private:
    SimMenus& menus_;
    pid_t pid_;
};

} // namespace barlo::sim

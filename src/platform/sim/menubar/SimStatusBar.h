#pragma once

#include "platform/StatusBar.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/menubar/SimMenuBar.h"
#include "platform/sim/windows/SimMenus.h"

#include <memory>
#include <sys/types.h>
#include <vector>

namespace barlo::sim {

class SimStatusItem;

// The system status bar as one Barlo process sees it: its items are entries
// of the machine's status area owned by the process (see SimStatusItem).
class SimStatusBar final : public StatusBar {
public:
    SimStatusBar(SimMenuBar& menuBar, SimMenus& menus, pid_t pid) : menuBar_(menuBar), menus_(menus), pid_(pid) {}

    std::shared_ptr<StatusItem> statusItem(double length) override;
    void removeStatusItem(const std::shared_ptr<StatusItem>& item) override;
    double thickness() const override { return SimScreens::statusBarThickness; }

    // The process's item with this id, while the process holds it.
    SimStatusItem* find(int id) const;

private:
    SimMenuBar& menuBar_;
    SimMenus& menus_;
    pid_t pid_;
    std::vector<std::weak_ptr<SimStatusItem>> items_;
};

} // namespace barlo::sim

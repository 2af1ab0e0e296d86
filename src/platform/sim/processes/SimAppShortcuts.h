#pragma once

#include "platform/SystemServices.h"
#include "platform/sim/SimMacOnly.h"

#include <string>
#include <vector>

namespace barlo::sim {

// The shortcut actions one Barlo process offers to the system. An offer
// replaces the previous one. The user runs an action by its title through
// SimMac, which reaches the process through its SimBarloApplication.
class SimAppShortcuts final : public AppShortcuts {
public:
    void offer(std::vector<ShortcutAction> actions) override { actions_ = std::move(actions); }

    // Runs the first offered action with this title, now; false when none has it.
    bool perform(const std::string& title) const;
    // The first offered action with this title brings its app to the front when run.
    bool opensAppWhenRun(const std::string& title) const;
    // What the system shows of the offer (titles, phrases, images).
    const std::vector<ShortcutAction>& actions() const { return actions_; }

private:
    std::vector<ShortcutAction> actions_;
};

} // namespace barlo::sim

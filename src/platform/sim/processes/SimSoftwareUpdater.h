#pragma once

#include "platform/sim/SimMacOnly.h"

#include <vector>

namespace barlo::sim {

// The software-update framework as the machine keeps it: it checks nothing
// and records what it was asked. The automatic-check flag is the framework's
// own setting, off until set; it belongs to the machine, so a relaunched
// Barlo sees what the last one set. A process reaches it through its
// SimUpdaterController, which also shows the answers.
class SimSoftwareUpdater {
public:
    void recordStart(bool supportsGentleReminders) { starts_.push_back(supportsGentleReminders); }
    void recordCheck() { ++checks_; }
    bool automaticallyChecksForUpdates() const { return automaticChecks_; }
    void setAutomaticallyChecksForUpdates(bool enabled) { automaticChecks_ = enabled; }

    // The gentle-reminders flag of every start, in order.
    const std::vector<bool>& starts() const { return starts_; }
    int checks() const { return checks_; }

private:
    std::vector<bool> starts_;
    int checks_ = 0;
    bool automaticChecks_ = false;
};

} // namespace barlo::sim

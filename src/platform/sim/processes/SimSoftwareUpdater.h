#pragma once

#include "platform/SystemServices.h"
#include "platform/sim/SimMacOnly.h"

#include <vector>

namespace barlo::sim {

// A stand-in for the software-update framework: it checks nothing and
// records what it was asked. The automatic-check flag is the framework's
// own setting, off until set; it belongs to the machine, so a relaunched
// Barlo sees what the last one set.
class SimSoftwareUpdater final : public SoftwareUpdater {
public:
    void start(bool supportsGentleReminders) override { starts_.push_back(supportsGentleReminders); }
    void checkForUpdates() override { ++checks_; }
    bool automaticallyChecksForUpdates() const override { return automaticChecks_; }
    void setAutomaticallyChecksForUpdates(bool enabled) override { automaticChecks_ = enabled; }

    // The gentle-reminders flag of every start, in order.
    const std::vector<bool>& starts() const { return starts_; }
    int checks() const { return checks_; }

private:
    std::vector<bool> starts_;
    int checks_ = 0;
    bool automaticChecks_ = false;
};

} // namespace barlo::sim

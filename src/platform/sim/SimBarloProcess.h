#pragma once

#include "platform/Platform.h"
#include "platform/sim/SimGlobalPreferences.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/SimNotificationCenter.h"
#include "platform/sim/SimUserDefaults.h"

namespace barlo::sim {

class SimMac;

// What one Barlo process has of its own on the simulated Mac: its user
// defaults (read from the files at launch), its notification centre and its
// view of the global domain; the rest is the machine's.
class SimBarloProcess {
public:
    explicit SimBarloProcess(SimMac& mac);
    SimBarloProcess(const SimBarloProcess&) = delete;
    SimBarloProcess& operator=(const SimBarloProcess&) = delete;

    Platform& platform() { return platform_; }
    SimUserDefaults& userDefaults() { return userDefaults_; }
    SimNotificationCenter& defaultCenter() { return defaultCenter_; }

private:
    SimUserDefaults userDefaults_;
    SimGlobalPreferences globalPreferences_;
    SimNotificationCenter defaultCenter_;
    Platform platform_;
};

} // namespace barlo::sim

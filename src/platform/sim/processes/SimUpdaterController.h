#pragma once

#include "platform/Application.h"
#include "platform/BundleInfo.h"
#include "platform/SystemServices.h"
#include "platform/Windows.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/processes/SimSoftwareUpdater.h"
#include "platform/sim/windows/SimAlert.h"

#include <memory>
#include <string>

namespace barlo::sim {

// The software-update framework's standard updater controller inside one
// Barlo process: starts and checks are recorded by the machine
// (SimSoftwareUpdater), and the framework shows its own answers in the
// process's windows.
//
// Rules:
// - The feed never offers a newer version: every check ends at once in the
//   alert "You’re up to date!" with "Barlo {version} is currently the newest
//   version available." (the bundle's short version, else its build), the
//   application's icon and an "OK" button (see SimAlert).
// - A check while that alert is on screen only brings it forward.
class SimUpdaterController final : public SoftwareUpdater {
public:
    static constexpr const char* upToDateMessage = "You’re up to date!";

    SimUpdaterController(SimSoftwareUpdater& framework, WindowServer& windows, SimModalServices& modal,
                         const BundleInfo& bundle, const Application& application);

    void start(bool supportsGentleReminders) override { framework_.recordStart(supportsGentleReminders); }
    void checkForUpdates() override;
    bool automaticallyChecksForUpdates() const override { return framework_.automaticallyChecksForUpdates(); }
    void setAutomaticallyChecksForUpdates(bool enabled) override {
        framework_.setAutomaticallyChecksForUpdates(enabled);
    }

private:
    SimSoftwareUpdater& framework_;
    WindowServer& windows_;
    SimModalServices& modal_;
    const BundleInfo& bundle_;
    const Application& application_;
    std::unique_ptr<SimAlert> alert_;
};

} // namespace barlo::sim

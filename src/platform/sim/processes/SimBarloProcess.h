#pragma once

#include "platform/Platform.h"
#include "platform/core/DrainingBackgroundExecutor.h"
#include "platform/core/WeakPtr.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/accessibility/SimAccessibility.h"
#include "platform/sim/defaults/SimGlobalPreferences.h"
#include "platform/sim/defaults/SimUserDefaults.h"
#include "platform/sim/input/SimBarloInput.h"
#include "platform/sim/input/SimEventMonitors.h"
#include "platform/sim/input/SimHotkeys.h"
#include "platform/sim/input/SimQuartzEvents.h"
#include "platform/sim/menubar/SimStatusBar.h"
#include "platform/sim/processes/SimAppShortcuts.h"
#include "platform/sim/processes/SimBarloApplication.h"
#include "platform/sim/processes/SimUpdaterController.h"
#include "platform/sim/processes/SimWorkspace.h"
#include "platform/sim/system/SimNotificationCenter.h"
#include "platform/sim/windows/SimMenuPresenter.h"
#include "platform/sim/windows/SimWindows.h"

namespace barlo::sim {

class SimMac;

// What one Barlo process has of its own on the simulated Mac: its user
// defaults (read from the files at launch), its notification centre and its
// view of the global domain; the rest is the machine's.
//
// - Barlo is one of the machine's running applications (SimApplications)
//   from construction to destruction: its entry and its status items leave
//   the menu bar when the process object goes, and so do its event taps,
//   windows and open menu. It must not outlive the machine.
// - Its background jobs end with it: destruction waits for those still
//   running, since they read its accessibility connection.
// - Connecting or disconnecting a screen posts
//   applicationDidChangeScreenParametersNotification on the process's default
//   centre on the next turn of the main run loop.
class SimBarloProcess {
public:
    explicit SimBarloProcess(SimMac& mac);
    ~SimBarloProcess();
    SimBarloProcess(const SimBarloProcess&) = delete;
    SimBarloProcess& operator=(const SimBarloProcess&) = delete;

    Platform& platform() { return platform_; }
    SimUserDefaults& userDefaults() { return userDefaults_; }
    SimNotificationCenter& defaultCenter() { return defaultCenter_; }
    SimBarloApplication& application() { return application_; }

private:
    void postScreenParametersChange();

    SimMac& mac_;
    SimUserDefaults userDefaults_;
    SimGlobalPreferences globalPreferences_;
    SimNotificationCenter defaultCenter_;
    SimHotkeys hotkeys_;
    SimAppShortcuts shortcuts_;
    SimBarloApplication application_;
    SimWorkspace workspace_;
    SimStatusBar statusBar_;
    SimAccessibility accessibility_;
    SimEventMonitors eventMonitors_;
    SimQuartzEvents quartzEvents_;
    SimWindows windows_;
    SimUpdaterController updater_;
    SimMenuPresenter menuPresenter_;
    SimBarloInput input_;
    // Goes before every service above: a job still reading them is waited for.
    DrainingBackgroundExecutor background_;
    Platform platform_;
    Subscription screensChanged_;
    WeakPtrFactory<SimBarloProcess> weakFactory_{this};
};

} // namespace barlo::sim

#pragma once

#include "platform/core/BackgroundExecutor.h"
#include "platform/core/ScheduledRunLoop.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/accessibility/SimAccessibilityServer.h"
#include "platform/sim/defaults/PreferencesFolder.h"
#include "platform/sim/input/SimHotkeyRegistry.h"
#include "platform/sim/input/SimInput.h"
#include "platform/sim/input/SimKeyboardLayout.h"
#include "platform/sim/input/SimUser.h"
#include "platform/sim/menubar/SimMenuBar.h"
#include "platform/sim/menubar/StatusAreaEntry.h"
#include "platform/sim/processes/SimApplications.h"
#include "platform/sim/processes/SimBundleInfo.h"
#include "platform/sim/processes/SimLaunchServices.h"
#include "platform/sim/processes/SimLoginItems.h"
#include "platform/sim/processes/SimSoftwareUpdater.h"
#include "platform/sim/processes/SimWorkspaceNotifications.h"
#include "platform/sim/system/SimAppearance.h"
#include "platform/sim/system/SimLog.h"
#include "platform/sim/system/SimNetwork.h"
#include "platform/sim/system/SimPowerSources.h"
#include "platform/sim/system/SimScreens.h"
#include "platform/sim/system/SimSystemSleep.h"
#include "platform/sim/windows/SimFileSystem.h"
#include "platform/sim/windows/SimFileViewer.h"
#include "platform/sim/windows/SimMenus.h"
#include "platform/sim/windows/SimModalServices.h"
#include "platform/sim/windows/SimWebBrowser.h"
#include "platform/sim/windows/SimWindowServer.h"

#include <filesystem>
#include <memory>

namespace barlo {
class VirtualRunLoop;
}

namespace barlo::sim {

class SimBarloProcess;

// The simulated Mac: one object owns the whole machine. Tests, the script
// runner and the desktop drive it from outside as the user and as the rest
// of the system; each Barlo process reaches it through the platform
// interfaces of a SimBarloProcess.
class SimMac {
public:
    static constexpr const char* barloDomain = "com.quillfen.Barlo";

    // A machine on virtual time, with its home folder at `home` (created when missing).
    static std::unique_ptr<SimMac> onVirtualTime(std::filesystem::path home);
    SimMac(std::unique_ptr<ScheduledRunLoop> loop,
           std::function<std::unique_ptr<BackgroundExecutor>(RunLoop&)> makeExecutor, std::filesystem::path home);
    ~SimMac();
    SimMac(const SimMac&) = delete;
    SimMac& operator=(const SimMac&) = delete;

    ScheduledRunLoop& runLoop() { return *loop_; }
    // The loop as the tests drive it; null on real time.
    VirtualRunLoop* virtualRunLoop();
    BackgroundExecutor& background() { return *executor_; }
    const std::filesystem::path& home() const { return home_; }

    SimLog& log() { return log_; }
    PreferencesFolder& preferences() { return preferences_; }
    SimLoginItems& loginItems() { return loginItems_; }
    SimBundleInfo& bundle() { return bundle_; }

    // System services; each header states its rules and knobs.
    SimHotkeyRegistry& hotkeys() { return hotkeys_; }
    SimKeyboardLayout& keyboardLayout() { return keyboardLayout_; }
    SimPowerSources& powerSources() { return powerSources_; }
    SimNetwork& network() { return network_; }
    SimModalServices& modalServices() { return modalServices_; }
    SimFileSystem& files() { return files_; }
    SimFileViewer& fileViewer() { return fileViewer_; }
    SimWebBrowser& webBrowser() { return webBrowser_; }
    SimSoftwareUpdater& softwareUpdater() { return softwareUpdater_; }
    SimWorkspaceNotifications& workspaceNotifications() { return workspaceNotifications_; }
    SimLaunchServices& launchServices() { return launchServices_; }

    // The machine goes to sleep and wakes (see SimSystemSleep).
    void sleep() { systemSleep_.sleep(); }
    void wake() { systemSleep_.wake(); }
    // Emitted after the machine falls asleep and after it wakes.
    const Signal<>& sleepChanged() const { return systemSleep_.changed(); }
    // The user opens a URL or runs one of Barlo's shortcut actions; Barlo is
    // launched for it when it does not run (see SimLaunchServices).
    void openURL(const std::string& url) { launchServices_.openURLs({url}); }
    void runShortcutAction(const std::string& title) { launchServices_.runShortcutAction(title); }
    // Set by the owner of Barlo's process entry: starts Barlo.
    void setBarloLauncher(std::function<void()> launcher) { launchServices_.setBarloLauncher(std::move(launcher)); }
    // The accessibility display option "Reduce motion", off until set.
    void setReduceMotion(bool reduceMotion) { reduceMotion_ = reduceMotion; }
    bool reduceMotion() const { return reduceMotion_; }

    // A new Barlo process on this machine: fresh in-memory state, the same
    // files. The process object lives until the returned object is destroyed.
    std::unique_ptr<SimBarloProcess> launchBarlo();

    // Displays, running applications and the menu bar; each header states its rules.
    SimScreens& screens() { return screens_; }
    SimApplications& applications() { return applications_; }
    SimMenuBar& menuBar() { return menuBar_; }
    // Light or dark; the menu bar and every window follow it.
    SimAppearance& appearance() { return appearance_; }
    // The accessibility permission and knobs (see SimAccessibilityServer).
    SimAccessibilityServer& accessibility() { return accessibility_; }
    // Launches another app, which then adds `items` in order (each entering
    // left of the one before, or at its remembered place).
    pid_t launchApplication(SimApplication app, std::vector<StatusAreaEntry> items = {});

    // The input road with its knobs, the user at the keyboard and mouse,
    // Barlo's windows and the open menu; each header states its rules.
    SimInput& input() { return input_; }
    SimUser& user() { return user_; }
    SimWindowServer& windowServer() { return windowServer_; }
    SimMenus& menus() { return menus_; }

private:
    void publishWindows();

    std::unique_ptr<ScheduledRunLoop> loop_;
    std::unique_ptr<BackgroundExecutor> executor_;
    std::filesystem::path home_;
    SimLog log_;
    PreferencesFolder preferences_;
    SimLoginItems loginItems_;
    SimBundleInfo bundle_;
    SimHotkeyRegistry hotkeys_;
    SimKeyboardLayout keyboardLayout_;
    SimPowerSources powerSources_{*loop_};
    SimNetwork network_{*loop_};
    SimModalServices modalServices_;
    SimFileSystem files_{home_};
    SimFileViewer fileViewer_;
    SimWebBrowser webBrowser_;
    SimSoftwareUpdater softwareUpdater_;
    SimWorkspaceNotifications workspaceNotifications_;
    SimSystemSleep systemSleep_{*loop_, workspaceNotifications_};
    SimLaunchServices launchServices_;
    bool reduceMotion_ = false;
    SimScreens screens_;
    SimApplications applications_{preferences_, *loop_, workspaceNotifications_};
    SimAppearance appearance_;
    SimMenuBar menuBar_{screens_, applications_, appearance_};
    SimAccessibilityServer accessibility_{menuBar_, *loop_};
    SimWindowServer windowServer_{screens_, keyboardLayout_, appearance_};
    SimMenus menus_{*loop_, menuBar_};
    SimInput input_{*loop_, menuBar_, windowServer_, menus_, hotkeys_, [this] { return accessibility_.isTrusted(); }};
    SimUser user_{input_};
    Subscription windowsChanged_;
};

} // namespace barlo::sim

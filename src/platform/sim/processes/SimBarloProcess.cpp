/*
 * Builds every per-process service around one SimMac and gathers them into the Platform struct the
 * app code receives. Members are constructed in declaration order, and the initialiser list
 * depends on it. `shortcuts_` must exist before `application_`, and `application_` before the
 * services that take its process identifier or its `activated` signal. The constructor then
 * registers Barlo as a running app and subscribes to screen changes. The destructor removes it
 * from the app list before any member is torn down.
 */
#include "platform/sim/processes/SimBarloProcess.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/processes/AppIcon.h"

namespace barlo::sim {

// `platform_` holds references to members such as `defaultCenter_`, `shortcuts_` and
// `background_`, so it is usable only while this object lives.
SimBarloProcess::SimBarloProcess(SimMac& mac)
    : mac_(mac), userDefaults_(mac.preferences(), SimMac::barloDomain), globalPreferences_(mac.preferences()),
      hotkeys_(mac.runLoop(), mac.hotkeys()), application_(mac.runLoop(), mac.launchServices(), shortcuts_),
      workspace_(mac), statusBar_(mac.menuBar(), mac.menus(), application_.processIdentifier()),
      accessibility_(mac.accessibility(), mac.runLoop()), eventMonitors_(mac.input()),
      quartzEvents_(mac.input(), application_.processIdentifier()),
      windows_(mac.windowServer(), application_.processIdentifier(), application_.activated()),
      updater_(mac.softwareUpdater(), windows_, mac.modalServices(), mac.bundle(), application_),
      menuPresenter_(mac.menus(), application_.processIdentifier()),
      input_(mac.input(), application_.processIdentifier(), eventMonitors_, statusBar_, application_),
      background_(mac.background()), platform_{.runLoop = mac.runLoop(),
                                               .background = background_,
                                               .standardUserDefaults = userDefaults_,
                                               .globalPreferences = globalPreferences_,
                                               .loginItems = mac.loginItems(),
                                               .defaultCenter = defaultCenter_,
                                               .log = mac.log(),
                                               .bundle = mac.bundle(),
                                               .application = application_,
                                               .workspace = workspace_,
                                               .screens = mac.screens(),
                                               .statusBar = statusBar_,
                                               .windows = windows_,
                                               .menus = menuPresenter_,
                                               .eventMonitors = eventMonitors_,
                                               .quartzEvents = quartzEvents_,
                                               .accessibility = accessibility_,
                                               .hotkeys = hotkeys_,
                                               .keyboardLayout = mac.keyboardLayout(),
                                               .powerSources = mac.powerSources(),
                                               .network = mac.network(),
                                               .modal = mac.modalServices(),
                                               .files = mac.files(),
                                               .shortcuts = shortcuts_,
                                               .updater = updater_} {
    // The pid here is the one SimLaunchServices handed out while `application_` was constructed,
    // so SimApplications does not draw one from its own counter; the status item spacing is read
    // inside `launch`.
    mac.applications().launch({.pid = application_.processIdentifier(),
                               .bundleIdentifier = SimMac::barloDomain,
                               .localizedName = "Barlo",
                               .icon = appIcon(SimMac::barloDomain)});
    // The handler only posts; the notification itself goes out on a later loop turn.
    screensChanged_ = mac.screens().changed().connect([this] { postScreenParametersChange(); });
}

// Runs before any member is destroyed, so `terminated` and a possible `frontmostChanged` are
// emitted while the process's services still exist.
SimBarloProcess::~SimBarloProcess() { mac_.applications().quit(application_.processIdentifier()); }

void SimBarloProcess::postScreenParametersChange() {
    // The weak pointer makes the posted job do nothing if the process is destroyed before that
    // loop turn.
    mac_.runLoop().post([self = weakFactory_.getWeakPtr()] {
        if (self) {
            self->defaultCenter_.post({.name = applicationDidChangeScreenParametersNotification});
        }
    });
}

} // namespace barlo::sim

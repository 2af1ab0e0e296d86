/*
 * Builds one Barlo process on a simulated Mac. Each per-process service is constructed over the
 * machine's shared pieces, and then a Platform aggregate is filled with references and pointers,
 * so the program sees only platform interfaces. Services that need the process identifier read it
 * from the application object, so that object must be built before them. Construction enters the
 * process in the machine's running applications and subscribes to screen changes; destruction
 * quits that entry. Screen changes reach the program as a notification on its own default centre,
 * posted on the run loop.
 */
#include "platform/sim/SimBarloProcess.h"

#include "platform/sim/AppIcon.h"
#include "platform/sim/SimMac.h"

namespace barlo::sim {

// Members are initialised in declaration order, not in the order of this list. application_ must
// therefore be declared before every service that reads its processIdentifier. The Platform fields
// are designated initialisers, which must follow the struct's field order.
SimBarloProcess::SimBarloProcess(SimMac& mac)
    : mac_(mac), userDefaults_(mac.preferences(), SimMac::barloDomain), globalPreferences_(mac.preferences()),
      hotKeys_(mac.runLoop(), mac.hotKeys()), application_(mac.runLoop(), mac.launchServices(), shortcuts_),
      workspace_(mac),
      statusBar_(mac.menuBar(), mac.menus(), application_.processIdentifier()),
      accessibility_(mac.accessibility(), mac.runLoop()), eventMonitors_(mac.input()),
      quartzEvents_(mac.input(), application_.processIdentifier()),
      windows_(mac.windowServer(), application_.processIdentifier(), application_.activated()),
      menuPresenter_(mac.menus(), application_.processIdentifier()),
      input_(mac.input(), application_.processIdentifier(), eventMonitors_, statusBar_, application_),
      platform_{.runLoop = mac.runLoop(),
                .background = mac.background(),
                .standardUserDefaults = userDefaults_,
                .globalPreferences = globalPreferences_,
                .loginItems = mac.loginItems(),
                .defaultCenter = defaultCenter_,
                .log = mac.log(),
                .bundle = mac.bundle()} {
    // The interfaces the initialiser leaves out are assigned here as pointers. Each points into
    // this object or into the machine, so the Platform is usable only while both live.
    platform_.application = &application_;
    platform_.hotKeys = &hotKeys_;
    platform_.keyboardLayout = &mac.keyboardLayout();
    platform_.powerSources = &mac.powerSources();
    platform_.network = &mac.network();
    platform_.modal = &mac.modalServices();
    platform_.files = &mac.files();
    platform_.shortcuts = &shortcuts_;
    platform_.updater = &mac.softwareUpdater();
    platform_.workspace = &workspace_;
    platform_.screens = &mac.screens();
    platform_.statusBar = &statusBar_;
    platform_.accessibility = &accessibility_;
    platform_.eventMonitors = &eventMonitors_;
    platform_.quartzEvents = &quartzEvents_;
    platform_.windows = &windows_;
    platform_.menus = &menuPresenter_;
    // Registers the process under Barlo's bundle identifier with its icon, so the machine lists it
    // as running.
    mac.applications().launch({.pid = application_.processIdentifier(),
                               .bundleIdentifier = SimMac::barloDomain,
                               .localizedName = "Barlo",
                               .icon = appIcon(SimMac::barloDomain)});
    // Keeping the subscription in a member ties the connection's lifetime to this object.
    screensChanged_ = mac.screens().changed().connect([this] { postScreenParametersChange(); });
}

// Removing the entry by process identifier undoes the launch made in the constructor.
SimBarloProcess::~SimBarloProcess() { mac_.applications().quit(application_.processIdentifier()); }

void SimBarloProcess::postScreenParametersChange() {
    // The notification is posted to the run loop, never sent inside the screens' signal. The weak
    // pointer drops it if the process was destroyed before the loop ran it.
    mac_.runLoop().post([self = weakFactory_.getWeakPtr()] {
        if (self) {
            self->defaultCenter_.post({.name = applicationDidChangeScreenParametersNotification});
        }
    });
}

} // namespace barlo::sim

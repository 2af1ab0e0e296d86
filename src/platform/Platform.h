#pragma once

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/BackgroundExecutor.h"
#include "platform/BundleInfo.h"
#include "platform/EventMonitors.h"
#include "platform/GlobalPreferences.h"
#include "platform/HotKeys.h"
#include "platform/LoginItemService.h"
#include "platform/MenuPresenter.h"
#include "platform/NotificationCenter.h"
#include "platform/Power.h"
#include "platform/QuartzEvents.h"
#include "platform/RunLoop.h"
#include "platform/Screens.h"
#include "platform/StatusBar.h"
#include "platform/SystemServices.h"
#include "platform/UnifiedLog.h"
#include "platform/UserDefaults.h"
#include "platform/Windows.h"
#include "platform/Workspace.h"

namespace barlo {

// Every macOS service one Barlo process reaches, as the machine hands it to
// the process entry. Groups that are not there yet are null.
struct Platform {
    RunLoop& runLoop;
    BackgroundExecutor& background;
    UserDefaults& standardUserDefaults;
    GlobalPreferences& globalPreferences;
    LoginItemService& loginItems;
    NotificationCenter& defaultCenter;
    UnifiedLog& log;
    BundleInfo& bundle;

    Application* application = nullptr;
    Workspace* workspace = nullptr;
    Screens* screens = nullptr;
    StatusBar* statusBar = nullptr;
    WindowServer* windows = nullptr;
    MenuPresenter* menus = nullptr;
    EventMonitors* eventMonitors = nullptr;
    QuartzEvents* quartzEvents = nullptr;
    Accessibility* accessibility = nullptr;
    HotKeys* hotKeys = nullptr;
    KeyboardLayout* keyboardLayout = nullptr;
    PowerSources* powerSources = nullptr;
    Network* network = nullptr;
    ModalServices* modal = nullptr;
    FileSystem* files = nullptr;
    AppShortcuts* shortcuts = nullptr;
    SoftwareUpdater* updater = nullptr;
};

} // namespace barlo

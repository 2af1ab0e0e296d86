/*
 * Gathers references to the platform services into one aggregate that the process entry fills in
 * and hands on. Every member is a reference, so the struct owns none of them, cannot be
 * default-constructed or copy-assigned, and each service must outlive it.
 */
#pragma once

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/BundleInfo.h"
#include "platform/EventMonitors.h"
#include "platform/GlobalPreferences.h"
#include "platform/Hotkeys.h"
#include "platform/LoginItemService.h"
#include "platform/MenuPresenter.h"
#include "platform/NotificationCenter.h"
#include "platform/Power.h"
#include "platform/QuartzEvents.h"
#include "platform/Screens.h"
#include "platform/StatusBar.h"
#include "platform/SystemServices.h"
#include "platform/UnifiedLog.h"
#include "platform/UserDefaults.h"
#include "platform/Windows.h"
#include "platform/Workspace.h"
#include "platform/core/BackgroundExecutor.h"
#include "platform/core/RunLoop.h"

namespace barlo {

// Every macOS service one Barlo process reaches, as the machine hands it to
// the process entry.
struct Platform {
    RunLoop& runLoop;
    BackgroundExecutor& background;
    UserDefaults& standardUserDefaults;
    GlobalPreferences& globalPreferences;
    LoginItemService& loginItems;
    NotificationCenter& defaultCenter;
    UnifiedLog& log;
    BundleInfo& bundle;
    Application& application;
    Workspace& workspace;
    Screens& screens;
    StatusBar& statusBar;
    WindowServer& windows;
    // Pop-up menus outside the menu bar go through menus; the main menu is set through application
    // instead.
    MenuPresenter& menus;
    EventMonitors& eventMonitors;
    QuartzEvents& quartzEvents;
    Accessibility& accessibility;
    Hotkeys& hotkeys;
    KeyboardLayout& keyboardLayout;
    // Both come from Power.h: PowerSources yields battery description dictionaries, and Network
    // creates path monitors.
    PowerSources& powerSources;
    Network& network;
    ModalServices& modal;
    FileSystem& files;
    AppShortcuts& shortcuts;
    SoftwareUpdater& updater;
};

} // namespace barlo

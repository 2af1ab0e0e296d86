#pragma once

#include "app/AppLibrary.h"

#include "discovery/ItemArrangementStore.h"
#include "platform/Accessibility.h"
#include "platform/Platform.h"
#include "settings/FeatureTipStore.h"
#include "settings/Preferences.h"

#include <memory>

namespace barlo {

class AppDelegate;
class AutomationQueue;
class MenuBarSearchPanel;
class SettingsWindowController;
class Updater;
class WelcomeWindowController;

// One Barlo process: the platform it runs on and its single instances, each
// created on first use and kept until the process ends. There are no
// mutable statics, so a test can start a second process on the same machine
// and see what a second launch sees.
class BarloProcess {
public:
    explicit BarloProcess(Platform& platform);
    ~BarloProcess();
    BarloProcess(const BarloProcess&) = delete;
    BarloProcess& operator=(const BarloProcess&) = delete;

    Platform& platform() { return platform_; }

    // The application's delegate, kept for the whole process.
    AppDelegate& appDelegate();
    // The automation commands' queue and their connected controller.
    AutomationQueue& automation();
    // Updater.shared: creating it starts the software-update framework.
    Updater& updater();

    // Preferences.shared: over the standard user defaults.
    Preferences& preferences();
    // This process's own accessibility element, with the short messaging timeout.
    const AXUIElement& ownApplicationElement();
    // The record of the user's hide requests, over the standard user defaults.
    ItemArrangementStore& itemArrangementStore();
    // FeatureTipStore.shared: over the standard user defaults.
    FeatureTipStore& featureTips();
    // The search panel, made on first use over the controller's index and
    // item opening: only once the delegate has launched.
    MenuBarSearchPanel& searchPanel();
    // The settings window's controller, made with its window on first use,
    // for the controller start-up made (none before it).
    SettingsWindowController& settingsWindow();
    // The welcome window's controller, made with its window on first use:
    // by the first launch, or by the About pane.
    WelcomeWindowController& welcomeWindow();

private:
    Platform& platform_;
    std::unique_ptr<Preferences> preferences_;
    AXUIElement ownApplicationElement_;
    std::unique_ptr<ItemArrangementStore> itemArrangementStore_;
    std::unique_ptr<FeatureTipStore> featureTips_;
    std::unique_ptr<AutomationQueue> automation_;
    std::unique_ptr<Updater> updater_;
    // Last: the controller it holds uses the other single instances.
    std::unique_ptr<AppDelegate> appDelegate_;
    // After the delegate, so it goes first: it holds the controller's index.
    std::unique_ptr<MenuBarSearchPanel> searchPanel_;
    // After the delegate, so it goes first: its panes work with the controller.
    std::unique_ptr<SettingsWindowController> settingsWindow_;
    // After the delegate, so it goes first: its guide works with the controller.
    std::unique_ptr<WelcomeWindowController> welcomeWindow_;
    // The two windows open each other; first to go.
    Subscription welcomeGuideRequests_;
    Subscription welcomeSettingsRequests_;
};

} // namespace barlo

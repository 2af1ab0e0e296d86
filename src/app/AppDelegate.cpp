/*
 * Runs start-up once launching finishes. It installs the main menu and builds the menu bar
 * controller over the process's single instances. It routes the controller's requests for search,
 * settings, item review and update checks to the process's panel, windows and updater. It then
 * connects the automation queue so that commands which waited run, and decides whether the welcome
 * window shows. Opened URLs become automation commands through that same queue, which holds them
 * until a controller is connected.
 */
#include "app/AppDelegate.h"

#include "app/AutomationQueue.h"
#include "app/BarloProcess.h"
#include "app/MainMenu.h"
#include "app/Updater.h"
#include "hiding/MenuBarController.h"
#include "hiding/views/DividerGlyphView.h"
#include "notices/views/ToastViews.h"
#include "onboarding/FirstLaunchRule.h"
#include "onboarding/views/WelcomeWindowController.h"
#include "search/views/MenuBarSearchPanel.h"
#include "settings/views/SettingsWindowController.h"

namespace barlo {

AppDelegate::AppDelegate(BarloProcess& process) : process_(process) {}

AppDelegate::~AppDelegate() = default;

// In exactly this order; the first-launch rule looks for calibrated widths
// before the collapse the controller started can have stored any.
void AppDelegate::applicationDidFinishLaunching() {
    // A second call returns here, so the controller, its four subscriptions and the welcome check
    // are made only once.
    if (menuBarController_) {
        return;
    }
    Platform& platform = process_.platform();
    platform.application.setMainMenu(makeMainMenu());
    Preferences& preferences = process_.preferences();
    menuBarController_ = std::make_unique<MenuBarController>(
        platform, preferences, process_.featureTips(), process_.ownApplicationElement(),
        process_.itemArrangementStore(), std::make_unique<DividerGlyphView>(platform.runLoop),
        std::make_unique<ToastViews>());
    searchRequests_ = menuBarController_->searchRequested().connect([this] { process_.searchPanel().present(); });
    settingsRequests_ = menuBarController_->settingsRequested().connect([this] { process_.settingsWindow().show(); });
    itemsReviewRequests_ = menuBarController_->itemsReviewRequested().connect(
        [this] { process_.settingsWindow().show(SettingsPane::items); });
    updateCheckRequests_ =
        menuBarController_->updateCheckRequested().connect([this] { process_.updater().checkForUpdates(); });
    process_.automation().connect(*menuBarController_);
    // Called only to create the updater: its constructor starts the framework, even if no check is
    // ever requested.
    process_.updater();
    applyFirstLaunchRule();
}

void AppDelegate::applyFirstLaunchRule() {
    UserDefaults& defaults = process_.platform().standardUserDefaults;
    if (!shouldShowWelcome(defaults)) {
        return;
    }
    // The flag is written before the window is shown.
    defaults.setBool(true, welcomeShownKey);
    process_.welcomeWindow().show(menuBarController_.get());
}

void AppDelegate::openURLs(const std::vector<std::string>& urls) {
    for (const std::string& url : urls) {
        // A URL that is no command is skipped silently; a command opened before start-up waits in
        // the queue for the controller.
        if (const auto action = automationActionFromURL(url)) {
            process_.automation().perform(*action);
        }
    }
}

} // namespace barlo

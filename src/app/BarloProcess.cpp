/*
 * Holds the process's single instances, making each on the first call to its accessor from the
 * platform's services and the other instances it needs. Accessors call one another: settingsWindow
 * pulls in preferences, feature tips and the updater, while the panel and windows reach the
 * controller through the delegate. The settings and welcome windows subscribe to each other's
 * requests when first made, so either can open the other.
 */
#include "app/BarloProcess.h"

#include "app/AppDelegate.h"
#include "app/AutomationQueue.h"
#include "app/Updater.h"
#include "discovery/MenuBarAccessibility.h"
#include "hiding/MenuBarController.h"
#include "onboarding/views/WelcomeWindowController.h"
#include "search/views/MenuBarSearchPanel.h"
#include "settings/views/SettingsWindowController.h"

namespace barlo {

BarloProcess::BarloProcess(Platform& platform) : platform_(platform) {}

BarloProcess::~BarloProcess() = default;

Preferences& BarloProcess::preferences() {
    if (!preferences_) {
        preferences_ =
            std::make_unique<Preferences>(platform_.standardUserDefaults, platform_.loginItems, platform_.log);
    }
    return *preferences_;
}

const AXUIElement& BarloProcess::ownApplicationElement() {
    if (!ownApplicationElement_) {
        // The element is looked up once; if the lookup gives an element that tests empty, the next
        // call asks again.
        ownApplicationElement_ =
            MenuBarAccessibility(platform_).applicationElement(platform_.application.processIdentifier());
    }
    return ownApplicationElement_;
}

ItemArrangementStore& BarloProcess::itemArrangementStore() {
    if (!itemArrangementStore_) {
        itemArrangementStore_ = std::make_unique<ItemArrangementStore>(platform_.standardUserDefaults);
    }
    return *itemArrangementStore_;
}

FeatureTipStore& BarloProcess::featureTips() {
    if (!featureTips_) {
        featureTips_ = std::make_unique<FeatureTipStore>(platform_.standardUserDefaults);
    }
    return *featureTips_;
}

// Only the controller asks for search, so it exists by then.
MenuBarSearchPanel& BarloProcess::searchPanel() {
    if (!searchPanel_) {
        MenuBarController& controller = *appDelegate().menuBarController();
        searchPanel_ =
            std::make_unique<MenuBarSearchPanel>(platform_, controller.itemIndex(), controller.itemOpening());
    }
    return *searchPanel_;
}

SettingsWindowController& BarloProcess::settingsWindow() {
    if (!settingsWindow_) {
        // The controller is passed as a pointer, which is null if this runs before start-up.
        settingsWindow_ = std::make_unique<SettingsWindowController>(platform_, preferences(), featureTips(), updater(),
                                                                     appDelegate().menuBarController());
        // Subscribed only when the window is first made, so showing it again adds no second
        // subscription.
        welcomeGuideRequests_ = settingsWindow_->welcomeGuideRequested().connect(
            [this] { welcomeWindow().show(appDelegate().menuBarController()); });
    }
    return *settingsWindow_;
}

WelcomeWindowController& BarloProcess::welcomeWindow() {
    if (!welcomeWindow_) {
        welcomeWindow_ = std::make_unique<WelcomeWindowController>(platform_, preferences());
        // Opening settings from here may create the settings window, which subscribes to this
        // window's guide requests in turn.
        welcomeSettingsRequests_ = welcomeWindow_->settingsRequested().connect([this] { settingsWindow().show(); });
    }
    return *welcomeWindow_;
}

AppDelegate& BarloProcess::appDelegate() {
    if (!appDelegate_) {
        // The delegate gets the whole process, through which it reaches each other instance on
        // demand.
        appDelegate_ = std::make_unique<AppDelegate>(*this);
    }
    return *appDelegate_;
}

AutomationQueue& BarloProcess::automation() {
    if (!automation_) {
        automation_ = std::make_unique<AutomationQueue>();
    }
    return *automation_;
}

Updater& BarloProcess::updater() {
    if (!updater_) {
        // Constructing the updater starts the framework's updater at once.
        updater_ = std::make_unique<Updater>(platform_.updater, platform_.application);
    }
    return *updater_;
}

} // namespace barlo

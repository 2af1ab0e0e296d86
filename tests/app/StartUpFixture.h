#pragma once

#include "app/AppDelegate.h"
#include "hiding/MenuBarController.h"
#include "onboarding/FirstLaunchRule.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/menubar/SimStatusItem.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/windows/SimWindow.h"
#include "running/RunningBarlo.h"
#include "support/CaseName.h"
#include "support/CollapseSettles.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace barlo::testing {

namespace {
// GoogleTest looks for the printer in the case's own namespace.
using testing::PrintTo;
} // namespace

// The bare machine, Barlo trusted, and Barlo started through its process
// entry as the system starts it. The welcome guide coming on screen and the
// requests for search and settings are recorded, with what start-up had done by then.
class StartUpFixture : public ::testing::Test {
protected:
    StartUpFixture() {
        sim::installBarePreset(*mac);
        mac->accessibility().setTrusted(true);
        mac->setBarloLauncher([this] { launch(); });
    }
    ~StartUpFixture() override { quit(); }

    // A new Barlo process: the entry runs now, launching finishes on the loop.
    void launch() {
        quit();
        running.launch(*mac);
        welcomeGuide = mac->windowServer().changed().connect([this] {
            const bool shown = welcomeWindowShown();
            if (shown && !welcomeWasShown) {
                calls.push_back(std::string("welcomeGuide") + progress() +
                                (defaults().boolForKey(welcomeShownKey) ? " welcomeShown" : ""));
            }
            welcomeWasShown = shown;
        });
        notifications = services().platform().defaultCenter.addObserver(
            MenuBarController::hidingDidChangeNotification, [this](const Notification& notification) {
                posted.push_back(*notification.userInfo.at("isHidden").get<bool>());
                hidingChanges.push_back(std::string(started() ? "started" : "starting") + progress());
            });
    }
    // Launches and lets the first collapse finish; then records the
    // controller's requests for search and settings.
    MenuBarController& launchAndSettle() {
        launch();
        return settle();
    }
    MenuBarController& settle() {
        loop().fastForwardBy(untilCollapseSettles());
        requests.push_back(controller().searchRequested().connect([this] { calls.push_back("search" + progress()); }));
        requests.push_back(controller().settingsRequested().connect([this] { calls.emplace_back("settings"); }));
        return controller();
    }
    // Right-clicks the divider, as the user opens its menu.
    void openDividerMenu() {
        const int divider = dynamic_cast<sim::SimStatusItem&>(controller().separatorItem()).id();
        const Rect frame = mac->menuBar().statusArea().placement(divider)->frame;
        mac->user().rightClick({frame.maxX() - 4, frame.midY()});
        loop().runUntilIdle();
    }
    void quit() {
        requests.clear();
        welcomeGuide.reset();
        welcomeWasShown = false;
        notifications.reset();
        running.quit();
    }

    bool welcomeWindowShown() const {
        const auto& windows = mac->windowServer().orderedWindows();
        return std::ranges::any_of(
            windows, [](const sim::SimWindow* window) { return window->identifier() == "com.quillfen.Barlo.welcome"; });
    }

    VirtualRunLoop& loop() { return *mac->virtualRunLoop(); }
    bool started() { return barlo().appDelegate().menuBarController() && controller().isRunning(); }
    MenuBarController& controller() { return *barlo().appDelegate().menuBarController(); }
    BarloProcess& barlo() { return *running.process(); }
    sim::SimBarloProcess& services() { return *running.services(); }
    UserDefaults& defaults() { return services().platform().standardUserDefaults; }

    // Where start-up stands: whether the updater has started.
    std::string progress() { return std::string(mac->softwareUpdater().starts().empty() ? "" : " updaterStarted"); }

    testing::TemporaryHome home;
    std::unique_ptr<sim::SimMac> mac = sim::SimMac::onVirtualTime(home.path());
    RunningBarlo running;
    std::vector<std::string> calls;
    std::vector<bool> posted;
    // Where start-up stood at each hiding notification.
    std::vector<std::string> hidingChanges;
    Subscription notifications;
    // The welcome window as the window server lists it.
    Subscription welcomeGuide;
    bool welcomeWasShown = false;
    std::vector<Subscription> requests;
};

} // namespace barlo::testing

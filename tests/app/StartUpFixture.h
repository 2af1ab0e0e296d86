#pragma once

#include "app/AppDelegate.h"
#include "app/BarloMain.h"
#include "hiding/MenuBarController.h"
#include "platform/sim/BarePreset.h"
#include "platform/sim/SimBarloProcess.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/VirtualRunLoop.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace barlo::testing {

namespace {

// Prints parameterised cases by their `name` field.
template <class Case>
requires requires(const Case& testCase) { testCase.name; }
void PrintTo(const Case& testCase, std::ostream* out) { *out << testCase.name; }

} // namespace

// Names parameterised cases after their `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& testCase) const {
        return testCase.param.name;
    }
};

// The bare machine, Barlo trusted, and Barlo started through its process
// entry as the system starts it. The seams of search, settings and the
// welcome guide record what reaches them, with what start-up had done by then.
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
        services = mac->launchBarlo();
        barlo = barloMain(services->platform(), recordingSeams());
        notifications = services->platform().defaultCenter.addObserver(
            MenuBarController::hidingDidChangeNotification, [this](const Notification& notification) {
                posted.push_back(*notification.userInfo.at("isHidden").get<bool>());
            });
    }
    // Launches and lets the first collapse finish.
    MenuBarController& launchAndSettle() {
        launch();
        loop().fastForwardBy(seconds(5));
        return controller();
    }
    void quit() {
        notifications.reset();
        barlo.reset();
        services.reset();
    }

    sim::VirtualRunLoop& loop() { return *mac->virtualRunLoop(); }
    MenuBarController& controller() { return *barlo->appDelegate().menuBarController(); }
    UserDefaults& defaults() { return services->platform().standardUserDefaults; }

    // Where start-up stands: whether the updater has started and the
    // automation queue is connected.
    std::string progress() { return std::string(mac->softwareUpdater().starts().empty() ? "" : " updaterStarted"); }

    ProgramSeams recordingSeams() {
        ProgramSeams seams;
        seams.hiding.markSearchUsed = [this] { calls.push_back("markSearchUsed" + progress()); };
        seams.hiding.presentSearchPanel = [this](MenuBarController&) {
            calls.push_back("presentSearchPanel" + progress());
        };
        seams.hiding.makeSettingsWindow = [this] { calls.push_back("makeSettingsWindow"); };
        seams.hiding.bringSettingsWindowForward = [this] { calls.push_back("bringSettingsWindowForward"); };
        seams.showWelcomeGuide = [this](MenuBarController& shownFor) {
            const bool forTheController = &shownFor == barlo->appDelegate().menuBarController();
            calls.push_back(std::string("showWelcomeGuide") + progress() +
                            (defaults().boolForKey(AppDelegate::welcomeShownKey) ? " welcomeShown" : "") +
                            (forTheController ? "" : " forAnotherController"));
        };
        return seams;
    }

    testing::TemporaryHome home;
    std::unique_ptr<sim::SimMac> mac = sim::SimMac::onVirtualTime(home.path());
    std::unique_ptr<sim::SimBarloProcess> services;
    std::unique_ptr<BarloProcess> barlo;
    std::vector<std::string> calls;
    std::vector<bool> posted;
    Subscription notifications;
};

} // namespace barlo::testing

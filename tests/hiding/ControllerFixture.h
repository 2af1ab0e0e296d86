#pragma once

#include "hiding/CalibrationStore.h"
#include "hiding/CollapseSequence.h"
#include "hiding/MenuBarController.h"
#include "hiding/views/DividerGlyphView.h"
#include "notices/views/ToastViews.h"
#include "platform/core/Sleep.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/menubar/SimStatusItem.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/system/SimPowerSources.h"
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

// Holds the section shown for `duration`, as the mover does while it works.
inline Task<> holdFor(WeakPtr<MenuBarController> controller, Duration duration) {
    auto taking = MenuBarController::takeHold(controller);
    auto hold = co_await taking;
    auto working = sleepFor(duration);
    co_await working;
}

constexpr HidingState collapsed{.isHidden = true, .showsAll = false};
constexpr HidingState shown{.isHidden = false, .showsAll = false};
constexpr HidingState allShown{.isHidden = false, .showsAll = true};

// Fills a fresh machine.
using MachinePreset = void (*)(sim::SimMac&);

inline bool called(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The bare machine, Barlo trusted for accessibility (one 1512-point screen; Barlo's divider enters with its
// right edge at 1378 and 970 points of room) with a Barlo process whose
// controller the test starts. What the controller asks of the windows and
// menus above it is recorded.
class ControllerFixture : public ::testing::Test {
protected:
    // After showing, the glyph has faded in.
    static constexpr Duration untilGlyphFadedIn =
        MenuBarController::glyphFadeInDelay + DividerGlyphView::fadeInDuration;

    explicit ControllerFixture(MachinePreset preset = sim::installBarePreset) {
        preset(*mac);
        mac->accessibility().setTrusted(true);
        startProcess();
    }
    ~ControllerFixture() override { endProcess(); }

    // A fresh process on the same machine, its controller not started yet.
    void startProcess() {
        endProcess();
        running.startWithoutEntry(*mac);
        notifications = services().platform().defaultCenter.addObserver(
            MenuBarController::hidingDidChangeNotification, [this](const Notification& notification) {
                const auto* isHidden = notification.userInfo.at("isHidden").get<bool>();
                EXPECT_TRUE(isHidden) << "a Boolean";
                posted.push_back(isHidden && *isHidden);
                EXPECT_EQ(notification.object, controller.get()) << "posted by the controller";
                EXPECT_EQ(notification.userInfo.size(), 1U);
            });
    }
    void endProcess() {
        requests.clear();
        notifications.reset();
        controller.reset();
        running.quit();
    }
    // Creates the controller; its first collapse starts on the next turn.
    MenuBarController& startController() {
        auto view = std::make_unique<DividerGlyphView>(loop());
        glyph = view.get();
        controller = std::make_unique<MenuBarController>(
            services().platform(), process().preferences(), process().featureTips(), process().ownApplicationElement(),
            process().itemArrangementStore(), std::move(view), std::make_unique<ToastViews>());
        recordRequests(*controller);
        return *controller;
    }
    // Launches Barlo anew and starts its controller, as a second launch would.
    MenuBarController& relaunch() {
        startProcess();
        return startController();
    }
    // Starts the controller and lets its first collapse finish.
    MenuBarController& startCollapsed() {
        startController();
        loop().fastForwardBy(untilCollapseSettles());
        calls.clear();
        return *controller;
    }
    // How many collapses have verified the divider's width so far.
    long collapsesVerified() {
        return std::ranges::count_if(
            logLines(), [](const std::string& line) { return line.starts_with("info: hidden: separator width"); });
    }

    // The battery falls below 20 % with low-battery showing on: a trigger's
    // reveal. Each call first brings the level back up, which arms the trigger.
    void batteryRunsLow() {
        mac->powerSources().setInternalBattery({.currentCapacity = 100, .onBattery = true});
        loop().runUntilIdle();
        preferences().showOnLowBattery.set(true);
        loop().runUntilIdle();
        mac->powerSources().setInternalBattery({.currentCapacity = 19, .onBattery = true});
        loop().runUntilIdle();
    }

    // Another app whose item stands right of the divider, taking `width` of its room.
    void launchAppRightOfTheDivider(double width) {
        mac->launchApplication({.bundleIdentifier = "com.example.wide", .localizedName = "Wide"},
                               {{.title = "Wide", .length = width}});
    }

    VirtualRunLoop& loop() { return *mac->virtualRunLoop(); }
    BarloProcess& process() { return *running.process(); }
    sim::SimBarloProcess& services() { return *running.services(); }
    Preferences& preferences() { return process().preferences(); }
    UserDefaults& defaults() { return services().platform().standardUserDefaults; }
    std::string key() { return "1512x982@0"; }
    // The width stored for this screen arrangement, as the next launch reads it.
    std::optional<double> storedWidth() { return CalibrationStore(defaults()).width(key()); }
    int idOf(StatusItem& item) { return dynamic_cast<sim::SimStatusItem&>(item).id(); }
    sim::SimStatusBarButton& buttonOf(StatusItem& item) { return dynamic_cast<sim::SimStatusItem&>(item).button(); }
    // The item's frame in the menu bar (accessibility space).
    Rect frameOf(StatusItem& item) {
        const auto placement = mac->menuBar().statusArea().placement(idOf(item));
        return placement ? placement->frame : Rect{};
    }
    // The status items of an app, left to right.
    std::vector<int> itemsOf(const std::string& bundleIdentifier) {
        const sim::SimApplication* app = mac->applications().firstWithBundleIdentifier(bundleIdentifier);
        std::vector<int> ids;
        const sim::StatusArea& area = mac->menuBar().statusArea();
        for (const int id : area.order()) {
            if (app && area.entry(id)->pid == app->pid) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    // A click at the item's centre would reach it.
    bool reachable(int itemId) {
        const auto placement = mac->menuBar().statusArea().placement(itemId);
        if (!placement || placement->frame.minX() < 0) {
            return false;
        }
        const auto hit = mac->menuBar().hitTest(placement->frame.center());
        return hit && hit->kind == sim::MenuBarHit::Kind::statusItem && hit->index == itemId;
    }
    // A point in the item's right end, where its glyph is.
    Point rightEndOf(StatusItem& item) {
        const Rect frame = frameOf(item);
        return {frame.maxX() - 4, frame.midY()};
    }

    // The lines of one log category since the test began, as "level: text".
    std::vector<std::string> logLines(const std::string& category = "menubar") {
        std::vector<std::string> lines;
        for (const sim::LogEntry& entry : mac->log().entries()) {
            if (entry.category == category) {
                lines.push_back(std::string(sim::logLevelName(entry.level)) + ": " + entry.text);
            }
        }
        return lines;
    }

    testing::TemporaryHome home;
    std::unique_ptr<sim::SimMac> mac = sim::SimMac::onVirtualTime(home.path());
    RunningBarlo running;
    std::unique_ptr<MenuBarController> controller;
    // The glyph view the controller was given, as the process gives it.
    DividerGlyphView* glyph = nullptr;
    // Every request of search, settings or the menu, in order.
    std::vector<std::string> calls;
    // The "isHidden" of every hiding notification, in order.
    std::vector<bool> posted;
    Subscription notifications;

private:
    void recordRequests(MenuBarController& c) {
        requests.push_back(c.searchRequested().connect([this] { calls.emplace_back("search"); }));
        requests.push_back(c.settingsRequested().connect([this] { calls.emplace_back("settings"); }));
        requests.push_back(c.updateCheckRequested().connect([this] { calls.emplace_back("updates"); }));
        requests.push_back(mac->menus().changed().connect([this] { recordMenuOpening(); }));
    }

    // "menu" below the divider, "menu at X,Y" popped up (screen space).
    void recordMenuOpening() {
        const auto& open = mac->menus().openMenu();
        if (!open || !open->menu) {
            return;
        }
        if (open->anchor != sim::SimMenus::OpenMenu::Anchor::point) {
            calls.emplace_back("menu");
            return;
        }
        const Point at = mac->screens().flipped(open->frame.origin);
        calls.push_back("menu at " + std::to_string(static_cast<int>(at.x)) + "," +
                        std::to_string(static_cast<int>(at.y)));
    }

    std::vector<Subscription> requests;
};

} // namespace barlo::testing

#pragma once

#include "discovery/MenuBarItemScanner.h"
#include "hiding/MenuBarController.h"
#include "hiding/views/DividerGlyphView.h"
#include "moving/MenuBarItemMover.h"
#include "notices/views/ToastViews.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/presets/LaptopPreset.h"
#include "running/RunningBarlo.h"
#include "support/CaseName.h"
#include "support/CollapseSettles.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace barlo::testing {

namespace {
// GoogleTest looks for the printer in the case's own namespace.
using testing::PrintTo;
} // namespace

inline Task<> moveAndRecord(MenuBarItemMover* mover, MenuBarItemID id, bool toHidden, bool* returned) {
    auto moving = mover->move(std::move(id), toHidden);
    co_await moving;
    *returned = true;
}

inline Task<> recordThenMoveAndMark(MenuBarItemMover* mover, MenuBarItemID id, bool toHidden, bool* returned) {
    auto moving = mover->recordThenMove(std::move(id), toHidden);
    co_await moving;
    *returned = true;
}

inline Task<> scanInto(MenuBarItemScanner scanner, std::optional<MenuBarItemScanner::Scan>* result) {
    auto scanning = scanner.scan();
    *result = co_await scanning;
}

// A trusted machine with Barlo's controller running, collapsed. On the
// laptop, shown, the items left of the divider run Clipboard (in the
// system's overflow), Cloud Drive [902, 924], … Notes [1220, 1242]; the
// divider stands at [1258, 1280], Tunnel [1296, 1318] and Weather right of
// it. Collapsed, everything left of the divider is in the overflow.
class MoverFixture : public ::testing::Test {
protected:
    // A move on the laptop, whose scans take about a second each, and the collapse after it.
    static constexpr Duration enough = seconds(30);

    ~MoverFixture() override {
        controller.reset();
        running.quit();
    }

    MenuBarController& startOnLaptop() {
        sim::installLaptopPreset(*mac);
        return start();
    }
    MenuBarController& startOnBareMachine() {
        sim::installBarePreset(*mac);
        return start();
    }

    MenuBarItemMover& mover() { return controller->itemMover(); }

    // Starts the move; the loop has not run yet.
    void beginMove(const MenuBarItemID& id, bool toHidden) {
        moveReturned = false;
        caller = spawn(loop(), moveAndRecord(&mover(), id, toHidden, &moveReturned));
    }
    // Moves and lets everything that follows settle, the collapse included.
    void moveAndSettle(const MenuBarItemID& id, bool toHidden) {
        beginMove(id, toHidden);
        loop().fastForwardBy(enough);
        ASSERT_TRUE(moveReturned);
    }
    // Runs the loop in small steps until `holds` is true or `limit` has passed.
    template <class Condition>
    bool fastForwardUntil(Condition holds, Duration limit = seconds(10)) {
        for (Duration waited{0}; waited < limit; waited += std::chrono::milliseconds(1)) {
            if (holds()) {
                return true;
            }
            loop().fastForwardBy(std::chrono::milliseconds(1));
        }
        return holds();
    }

    MenuBarItemScanner::Scan scan() {
        std::optional<MenuBarItemScanner::Scan> result;
        TaskHandle scanning = spawn(loop(), scanInto(MenuBarItemScanner(platform()), &result));
        fastForwardUntil([&result] { return result.has_value(); });
        return *result;
    }
    std::optional<MenuBarItemInfo> itemIn(const MenuBarItemScanner::Scan& from, const MenuBarItemID& id) {
        const auto found = std::find_if(from.items.begin(), from.items.end(),
                                        [&id](const MenuBarItemInfo& item) { return item.id == id; });
        return found == from.items.end() ? std::nullopt : std::optional(*found);
    }

    // The lines of one log category, as "level: text".
    std::vector<std::string> logLines(const std::string& category) {
        std::vector<std::string> lines;
        for (const sim::LogEntry& entry : mac->log().entries()) {
            if (entry.category == category) {
                lines.push_back(std::string(sim::logLevelName(entry.level)) + ": " + entry.text);
            }
        }
        return lines;
    }
    long drags() {
        return std::ranges::count_if(logLines("drag"),
                                     [](const std::string& line) { return line.starts_with("info: ⌘-drag"); });
    }
    bool logged(const std::string& category, const std::string& line) {
        return std::ranges::count(logLines(category), line) > 0;
    }

    // An item's status-area id, by its app and title.
    int itemId(const std::string& bundleID, const std::string& title) {
        const sim::SimApplication* app = mac->applications().firstWithBundleIdentifier(bundleID);
        for (const auto& placement : mac->menuBar().statusArea().extrasOf(app ? app->pid : 0)) {
            if (placement.title == title) {
                return placement.id;
            }
        }
        ADD_FAILURE() << "no item " << title << " of " << bundleID;
        return -1;
    }
    int dividerId() {
        const auto placements = mac->menuBar().statusArea().extrasOf(services().application().processIdentifier());
        return placements.empty() ? -1 : placements.front().id;
    }

    VirtualRunLoop& loop() { return *mac->virtualRunLoop(); }
    sim::SimBarloProcess& services() { return *running.services(); }
    Platform& platform() { return services().platform(); }
    sim::SimPointer& pointer() { return mac->input().pointer(); }

    const MenuBarItemID tunnel{"com.example.tunnel", "Tunnel", 0};
    const MenuBarItemID notes{"com.example.notes", "Notes", 0};
    const MenuBarItemID clipboard{"com.example.clipboard", "Clipboard", 0};

    TemporaryHome home;
    std::unique_ptr<sim::SimMac> mac = sim::SimMac::onVirtualTime(home.path());
    RunningBarlo running;
    std::unique_ptr<MenuBarController> controller;
    TaskHandle caller;
    bool moveReturned = false;

private:
    // The controller starts and its first collapse finishes.
    MenuBarController& start() {
        mac->accessibility().setTrusted(true);
        running.startWithoutEntry(*mac);
        controller = std::make_unique<MenuBarController>(
            platform(), running.process()->preferences(), running.process()->featureTips(),
            running.process()->ownApplicationElement(), running.process()->itemArrangementStore(),
            std::make_unique<DividerGlyphView>(loop()), std::make_unique<ToastViews>());
        loop().fastForwardBy(testing::untilCollapseSettles());
        return *controller;
    }
};

} // namespace barlo::testing

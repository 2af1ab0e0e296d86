// A scan on the Qt-driven loop with real threads: the readers really wait
// for each app and the main thread keeps changing the menu bar meanwhile.
// Only what causality guarantees is asserted; the thread sanitizer checks
// the rest, and bench/ measures the speed.
#include "discovery/MenuBarItemIndex.h"
#include "discovery/MenuBarItemScanner.h"
#include "platform/core/ThreadBackgroundExecutor.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/processes/SimBarloProcess.h"
#include "support/TemporaryHome.h"

// After the headers that name signals: Qt's keyword macros would garble them.
#include "platform/qt/QtRunLoop.h"
#include "support/RunUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace barlo {
namespace {

using namespace std::chrono_literals;
using barlo::testing::runUntil;

Task<> scanInto(MenuBarItemScanner scanner, std::optional<MenuBarItemScanner::Scan>* result) {
    auto scanning = scanner.scan();
    *result = co_await scanning;
}

Task<> refreshThenCount(MenuBarItemIndex* index, int* returned) {
    auto refreshing = index->refresh();
    co_await refreshing;
    ++*returned;
}

// The bare machine on real time, trusted, with four apps that answer at
// different speeds, one that never does, and Barlo with its divider.
class ScanOnRealTime : public ::testing::Test {
protected:
    ScanOnRealTime() {
        sim::installBarePreset(mac);
        mac.accessibility().setTrusted(true);
        for (int app = 0; app < 4; ++app) {
            const std::string bundle = "com.example.app" + std::to_string(app);
            mac.launchApplication(
                {.bundleIdentifier = bundle, .accessibilityLatency = std::chrono::milliseconds(5 * app)},
                {{.title = "Item", .length = 20, .narrowable = true}});
            items.push_back(mac.menuBar().statusArea().order().front()); // new items enter at the left end
        }
        mac.launchApplication({.bundleIdentifier = "com.example.hung", .unresponsive = true},
                              {{.title = "Hung", .length = 20}});
        divider = services->platform().statusBar.statusItem(20);
        divider->button().setAccessibilityTitle(std::string(dividerTitle));
    }

    // Gives one app's item another of the lengths 20 to 59, in turn for as
    // long as the scan takes: all four together always fit, so none is ever
    // narrowed and every width a scan can honestly see is one of these.
    void changeALength() {
        ++changes;
        mac.menuBar().statusArea().setLength(items[static_cast<std::size_t>(changes) % items.size()],
                                             shortest + changes % lengthCount, true);
    }
    static std::set<double> lengthsSet() {
        std::set<double> lengths;
        for (int length = shortest; length < shortest + lengthCount; ++length) {
            lengths.insert(length);
        }
        return lengths;
    }

    testing::TemporaryHome home;
    sim::SimMac mac{std::make_unique<QtRunLoop>(),
                    [](RunLoop& loop) { return std::make_unique<ThreadBackgroundExecutor>(loop); }, home.path()};
    std::unique_ptr<sim::SimBarloProcess> services = mac.launchBarlo();
    std::vector<int> items;
    std::shared_ptr<StatusItem> divider;
    static constexpr int shortest = 20;
    static constexpr int lengthCount = 40;
    const std::set<double> widthsSet = lengthsSet();
    int changes = 0;
};

TEST_F(ScanOnRealTime, AScanSeesOnlyPublishedMenuBarsAndWaitsForTheSlowestReader) {
    std::optional<MenuBarItemScanner::Scan> result;
    const auto started = mac.runLoop().monotonicNow();
    auto task = spawn(mac.runLoop(), scanInto(MenuBarItemScanner(services->platform()), &result));
    runUntil([&] { return result.has_value(); }, [&] { changeALength(); });

    EXPECT_GE(mac.runLoop().monotonicNow() - started, seconds(MenuBarAccessibility::messagingTimeout))
        << "came back before the unresponsive app's reader could have timed out";
    ASSERT_TRUE(result->separator);
    std::set<std::string> apps;
    for (const MenuBarItemInfo& item : result->items) {
        apps.insert(item.id.bundleID);
        EXPECT_TRUE(widthsSet.contains(item.frame.size.width)) << "a width never set: " << item.frame.size.width;
    }
    EXPECT_EQ(apps,
              (std::set<std::string>{"com.example.app0", "com.example.app1", "com.example.app2", "com.example.app3"}));
}

TEST_F(ScanOnRealTime, RefreshesAskedForTogetherAllReturnAfterOneStore) {
    MenuBarItemIndex index(services->platform());
    int stores = 0;
    const auto counting = index.items().observe([&](const auto&) { ++stores; });
    int returned = 0;
    constexpr int callerCount = 3;
    std::vector<TaskHandle> callers;
    callers.reserve(callerCount);
    for (int caller = 0; caller < callerCount; ++caller) {
        callers.push_back(spawn(mac.runLoop(), refreshThenCount(&index, &returned)));
    }
    runUntil([&] { return returned == callerCount; }, [&] { changeALength(); });

    EXPECT_EQ(stores, 1);
    EXPECT_EQ(index.items().get().size(), 4U);
}

} // namespace
} // namespace barlo

// SimMac's accessibility on real time: background reads on real threads
// while the main thread keeps changing the menu bar. Only what causality
// guarantees is asserted; the thread sanitizer checks the rest.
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
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace barlo::sim {
namespace {

using barlo::testing::runUntil;

// The width of the first status item of each app, read concurrently from a
// background job; -1 where nothing could be read.
std::vector<double> readWidths(Accessibility& ax, const std::vector<pid_t>& pids) {
    std::vector<double> widths(pids.size(), -1);
    std::vector<std::function<void()>> branches;
    for (std::size_t i = 0; i < pids.size(); ++i) {
        branches.emplace_back([&ax, pid = pids[i], width = &widths[i]] {
            const AXUIElement app = ax.createApplication(pid);
            ax.setMessagingTimeout(app, 0.25F);
            AXAttributeValue bar;
            AXAttributeValue children;
            AXAttributeValue size;
            if (ax.copyAttributeValue(app, "AXExtrasMenuBar", bar) != AXError::success ||
                ax.copyAttributeValue(std::get<AXUIElement>(bar), "AXChildren", children) != AXError::success ||
                ax.copyAttributeValue(std::get<std::vector<AXUIElement>>(children).at(0), "AXSize", size) !=
                    AXError::success) {
                return;
            }
            *width = std::get<AXValue>(size).size.width;
        });
    }
    background::fanOut(std::move(branches));
    return widths;
}

TEST(AccessibilityOnRealTime, BackgroundReadsSeeOnlyPublishedMenuBarsWhileTheMainThreadChangesIt) {
    testing::TemporaryHome home;
    SimMac mac(
        std::make_unique<QtRunLoop>(), [](RunLoop& loop) { return std::make_unique<ThreadBackgroundExecutor>(loop); },
        home.path());
    installBarePreset(mac);
    mac.accessibility().setTrusted(true);
    StatusArea& area = mac.menuBar().statusArea();
    std::vector<pid_t> pids;
    std::vector<int> items;
    for (int app = 0; app < 3; ++app) {
        pids.push_back(mac.launchApplication({.bundleIdentifier = "com.example." + std::to_string(app)},
                                             {{.title = "Item", .length = 20, .narrowable = true}}));
        items.push_back(area.order().front()); // a new item enters at the left end
    }
    const auto barlo = mac.launchBarlo();
    Accessibility& ax = barlo->platform().accessibility;

    // The main thread cycles the items through the lengths 20 to 59 for as long
    // as the reads take: all three together always fit, so none is ever narrowed
    // and every width a read can honestly see is one of these.
    constexpr int shortest = 20;
    constexpr int lengthCount = 40;
    std::set<double> lengthsSet;
    for (int length = shortest; length < shortest + lengthCount; ++length) {
        lengthsSet.insert(length);
    }
    int changes = 0;
    const auto changeALength = [&] {
        ++changes;
        area.setLength(items[static_cast<std::size_t>(changes) % items.size()], shortest + changes % lengthCount, true);
    };

    constexpr int jobs = 12;
    int completed = 0;
    std::vector<double> unpublished;
    for (int job = 0; job < jobs; ++job) {
        auto widths = std::make_shared<std::vector<double>>();
        mac.background().submit([&ax, pids, widths] { *widths = readWidths(ax, pids); },
                                [&, widths] {
                                    ++completed;
                                    for (const double width : *widths) {
                                        if (!lengthsSet.contains(width)) {
                                            unpublished.push_back(width);
                                        }
                                    }
                                });
    }
    runUntil([&] { return completed == jobs; }, changeALength);
    EXPECT_EQ(unpublished, std::vector<double>{}) << "a read saw a width never set, or could not read";

    // Submitted after the last change, a read sees the lengths as they are now.
    std::vector<double> expected;
    expected.reserve(items.size());
    for (const int item : items) {
        expected.push_back(area.placement(item)->frame.size.width);
    }
    std::vector<double> last;
    bool lastDone = false;
    auto widths = std::make_shared<std::vector<double>>();
    mac.background().submit([&ax, pids, widths] { *widths = readWidths(ax, pids); },
                            [&, widths] {
                                last = *widths;
                                lastDone = true;
                            });
    runUntil([&] { return lastDone; });
    EXPECT_EQ(last, expected);
}

} // namespace
} // namespace barlo::sim

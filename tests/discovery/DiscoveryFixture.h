#pragma once

#include "discovery/MenuBarAccessibility.h"
#include "platform/Logger.h"
#include "platform/core/Task.h"
#include "platform/sim/presets/BarePreset.h"
#include "sim/MenuBarFixture.h"
#include "support/SimMacFixture.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace barlo {

inline void PrintTo(const MenuBarExtra& extra, std::ostream* out) {
    *out << "{pid " << extra.pid << ", \"" << extra.title << "\", ";
    PrintTo(extra.frame, out);
    *out << "}";
}

} // namespace barlo

namespace barlo::testing {

// How a launched app answers, and what it is called.
struct AppSetup {
    Duration latency = std::chrono::milliseconds(1);
    bool unresponsive = false;
    std::optional<std::string> name;
    std::optional<PixelImage> icon;
};

// The bare machine, trusted, with Barlo running: the menus end at 400, the
// input menu stands at [1394, 1418] and the clock at [1434, 1504]; new items
// enter at the left end of the status area.
class DiscoveryFixture : public SimMacFixture {
protected:
    DiscoveryFixture() {
        sim::installBarePreset(*mac);
        mac->accessibility().setTrusted(true);
    }

    Platform& platform() { return services().platform(); }
    MenuBarAccessibility accessibility() { return MenuBarAccessibility(platform()); }
    sim::StatusArea& area() { return mac->menuBar().statusArea(); }
    pid_t barloPid() { return services().application().processIdentifier(); }

    // Launches an app whose items are added in order, each entering left of
    // the one before.
    pid_t launch(const std::optional<std::string>& bundleID, std::vector<sim::StatusAreaEntry> items,
                 AppSetup setup = {}) {
        return mac->launchApplication({.bundleIdentifier = bundleID,
                                       .localizedName = setup.name,
                                       .icon = setup.icon,
                                       .accessibilityLatency = setup.latency,
                                       .unresponsive = setup.unresponsive},
                                      std::move(items));
    }

    // The app's item ids in the order it added them.
    std::vector<int> itemsOf(pid_t pid) {
        std::vector<int> ids;
        for (const auto& placement : area().extrasOf(pid)) {
            ids.push_back(placement.id);
        }
        return ids;
    }

    // The lines the scanner logged, oldest first.
    std::vector<std::string> scanLines() {
        std::vector<std::string> lines;
        for (const sim::LogEntry& entry : mac->log().entries()) {
            if (entry.subsystem == Logger::subsystem && entry.category == "scan") {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }

    Rect frameOf(int id) { return area().placement(id).value_or(sim::StatusArea::Placement{}).frame; }

    // One of Barlo's own status items, titled as accessibility reports it.
    std::shared_ptr<StatusItem> ownItem(double length, const std::string& title) {
        auto item = platform().statusBar.statusItem(length);
        item->button().setAccessibilityTitle(title);
        return item;
    }

    template <class T>
    struct Finished {
        T value;
        Duration took;
    };

    // Runs `awaitable` in a task on the virtual loop until it has finished;
    // `took` is the virtual time from the start to its result.
    template <class Awaitable>
    auto finish(Awaitable awaitable) {
        using T = decltype(std::declval<Awaitable&>().await_resume());
        std::optional<Finished<T>> out;
        auto handle = spawn(loop(), awaitInto<T>(std::move(awaitable), &out, &loop()));
        for (int step = 0; !out && step < 600; ++step) {
            loop().fastForwardBy(std::chrono::milliseconds(100));
        }
        EXPECT_TRUE(out) << "never finished: " << loop().describePendingTasks();
        return out ? std::move(*out) : Finished<T>{};
    }

private:
    template <class T, class Awaitable>
    static Task<> awaitInto(Awaitable awaitable, std::optional<Finished<T>>* out, RunLoop* clock) {
        const auto start = clock->monotonicNow();
        T value = co_await awaitable;
        *out = Finished<T>{std::move(value), clock->monotonicNow() - start};
    }
};

} // namespace barlo::testing

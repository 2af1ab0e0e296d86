// A scan should cost its slowest reader, whose app's hit tests run inside
// it, and nothing more: exactly that on the virtual loop, about that on real
// threads. The
// machine has forty apps with one item each, answering after 1.25 ms,
// 2.5 ms, … 50 ms, every eighth never. The counter "ratio" is the measured
// time over that bound.
#include "discovery/MenuBarItemScanner.h"
#include "platform/core/ThreadBackgroundExecutor.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/qt/QtRunLoop.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/presets/SystemAgents.h"
#include "platform/sim/processes/SimBarloProcess.h"
#include "support/TemporaryHome.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>

namespace barlo {
namespace {

using namespace std::chrono_literals;

constexpr int appCount = 40;
constexpr Duration latencyStep = 1250us;

bool isUnresponsive(int app) { return app % 8 == 7; }
Duration latencyOf(int app) { return latencyStep * (app + 1); }

// The slowest reader: an unresponsive app's timeout, or an answering app's
// five requests (bar, children, its item, then the hit test at the item and
// the role of what it found); the system's agents and Barlo answer in a few
// milliseconds.
Duration scanBound() {
    Duration slowest = seconds(MenuBarAccessibility::messagingTimeout);
    for (int app = 0; app < appCount; ++app) {
        if (!isUnresponsive(app)) {
            slowest = std::max(slowest, 5 * latencyOf(app));
        }
    }
    return slowest;
}

void installFortyApps(sim::SimMac& mac) {
    mac.screens().connect({4000, 1000}); // room for every item
    sim::launchSystemAgents(mac);
    mac.accessibility().setTrusted(true);
    for (int app = 0; app < appCount; ++app) {
        mac.launchApplication({.bundleIdentifier = "com.example.app" + std::to_string(app),
                               .accessibilityLatency = latencyOf(app),
                               .unresponsive = isUnresponsive(app)},
                              {{.title = "Item", .length = 20}});
    }
}

struct Timed {
    Duration took{0};
    std::size_t items = 0;
};

Task<> timedScan(MenuBarItemScanner scanner, RunLoop* clock, std::optional<Timed>* out) {
    const auto start = clock->monotonicNow();
    auto scanning = scanner.scan();
    const auto scan = co_await scanning;
    *out = Timed{clock->monotonicNow() - start, scan.items.size()};
}

// Runs one scan per iteration on `mac`, driving its loop with `turn`; sets
// the counter and the iteration times.
template <class Turn>
void measureScans(benchmark::State& state, sim::SimMac& mac, Turn turn) {
    const auto barlo = mac.launchBarlo();
    double total = 0;
    for ([[maybe_unused]] auto _ : state) {
        std::optional<Timed> timed;
        auto task = spawn(mac.runLoop(), timedScan(MenuBarItemScanner(barlo->platform()), &mac.runLoop(), &timed));
        while (!timed) {
            turn();
        }
        if (timed->items != appCount - 5) {
            state.SkipWithError("the scan did not list every answering app's item");
            return;
        }
        state.SetIterationTime(toSeconds(timed->took));
        total += toSeconds(timed->took);
    }
    state.counters["ratio"] = total / static_cast<double>(state.iterations()) / toSeconds(scanBound());
}

void ScanOnVirtualTime(benchmark::State& state) {
    testing::TemporaryHome home;
    const auto mac = sim::SimMac::onVirtualTime(home.path());
    installFortyApps(*mac);
    measureScans(state, *mac, [&] { mac->virtualRunLoop()->fastForwardBy(1ms); });
}
BENCHMARK(ScanOnVirtualTime)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void ScanOnRealThreads(benchmark::State& state) {
    testing::TemporaryHome home;
    sim::SimMac mac(
        std::make_unique<QtRunLoop>(), [](RunLoop& loop) { return std::make_unique<ThreadBackgroundExecutor>(loop); },
        home.path());
    installFortyApps(mac);
    // Sleeps until the loop has something to do: the result wakes it.
    measureScans(state, mac, [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
}
BENCHMARK(ScanOnRealThreads)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace barlo

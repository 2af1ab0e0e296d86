// What a user waits for on a keystroke in the search panel, with a thousand
// items: the model ranks once, the list updates its rows and the panel
// repaints. Typing "t" after "no" and taking it back, in turn. The counter
// "keystroke_ms" is the mean beside "bound_ms".
#include "ThousandItems.h"
#include "discovery/MenuBarItemIndex.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/presets/SystemAgents.h"
#include "platform/sim/processes/SimBarloProcess.h"
#include "search/views/MenuBarSearchView.h"
#include "support/TemporaryHome.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <chrono>

namespace barlo {
namespace {

using namespace std::chrono_literals;

constexpr double keystrokeBoundMilliseconds = 2;

void KeystrokeInThePanel(benchmark::State& state) {
    testing::TemporaryHome home;
    const auto mac = sim::SimMac::onVirtualTime(home.path());
    mac->screens().connect({4000, 1000});
    // The system's « lists what does not fit: every item stays displayed.
    sim::launchSystemAgents(*mac);
    mac->accessibility().setTrusted(true);
    for (int i = 0; i < thousandItems; ++i) {
        mac->launchApplication({.bundleIdentifier = benchBundleID(i), .localizedName = benchAppName(i)},
                               {{.title = benchItemTitle(i), .length = 20}});
    }
    const auto barlo = mac->launchBarlo();
    MenuBarItemIndex index(barlo->platform());
    MenuBarSearchModel model(barlo->platform(), index);
    MenuBarSearchView view(model, MenuBarAccessibility(barlo->platform()));
    view.resize(MenuBarSearchView::width, MenuBarSearchView::contentHeight + 60);
    view.show();
    auto refreshing = spawn(mac->runLoop(), MenuBarSearchModel::refresh(model.weakPtr()));
    mac->virtualRunLoop()->fastForwardBy(1s);
    if (model.items().get().size() != thousandItems) {
        state.SkipWithError(("the panel listed " + std::to_string(model.items().get().size()) + " items").c_str());
        return;
    }
    model.setQuery("no");
    QCoreApplication::sendPostedEvents();

    double total = 0;
    bool typed = false;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        model.setQuery(typed ? "no" : "not");
        QCoreApplication::sendPostedEvents();
        view.repaint();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        typed = !typed;
    }
    state.counters["keystroke_ms"] = total / static_cast<double>(state.iterations());
    state.counters["bound_ms"] = keystrokeBoundMilliseconds;
}
BENCHMARK(KeystrokeInThePanel)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace barlo

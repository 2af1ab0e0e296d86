// The main thread never waits on another app: while Barlo is collapsed,
// the overflow watch's passes (its burst after the collapse, then its slow
// passes, which look for an icon just left of the divider) should hold the
// main loop no longer than 5 ms at a time, even while the app in front,
// whose long menus end where the watch looks, takes 0.25 s to answer.
// The run loop counts its longest job on virtual time, where every
// accessibility wait of the main thread is a blocking pause: "stall_ms"
// beside "bound_ms". For comparison, "one_pass_on_main_ms" is the stall of
// one such pass's reading done on the main thread.
#include "LaunchedBarlo.h"

#include "discovery/DividerTitles.h"
#include "hiding/OverflowWatchCadence.h"
#include "hiding/OverflowWatchReading.h"
#include "platform/sim/presets/BarePreset.h"

#include <benchmark/benchmark.h>

namespace barlo {
namespace {

using namespace std::chrono_literals;

constexpr double stallBoundMilliseconds = 5;
constexpr Duration slowAnswer = 250ms;

void WatchStallWithASlowApp(benchmark::State& state) {
    double longest = 0;
    double onMain = 0;
    for ([[maybe_unused]] auto _ : state) {
        LaunchedBarlo barlo(sim::installBarePreset);
        MenuBarController* controller = barlo.controller();
        if (!controller) {
            state.SkipWithError("Barlo started no controller");
            return;
        }
        barlo.mac().launchApplication(
            {.bundleIdentifier = "com.example.slow",
             .localizedName = "Slow",
             .accessibilityLatency = slowAnswer,
             .menuTitles = {"Slow", "File", "Edit", "View", "Insert", "Format", "Arrange", "Tools", "Window", "Help"}},
            {});
        barlo.mac().applications().activate(
            barlo.mac().applications().firstWithBundleIdentifier("com.example.slow")->pid);
        controller->show();
        barlo.loop().fastForwardBy(testing::untilCollapseSettles());
        barlo.loop().resetActivity();
        controller->hide();
        barlo.loop().fastForwardBy(testing::untilCollapseSettles() + 3 * OverflowWatchCadence::slowInterval);
        longest = std::max(longest, toSeconds(barlo.loop().activity().longestJob) * 1000);

        const MenuBarAccessibility accessibility(barlo.platform());
        const OverflowWatchReading::Request pass{.ownPid = barlo.platform().application.processIdentifier(),
                                                 .overflowButtonOwner = accessibility.overflowButtonOwnerPid(),
                                                 .refreshOverflowButton = true,
                                                 .dividerTitle = dividerTitle,
                                                 .probeLeftOfDivider = true,
                                                 .statusItemSpacing = 16};
        barlo.loop().resetActivity();
        barlo.loop().post([&] { benchmark::DoNotOptimize(OverflowWatchReading::read(accessibility, pass)); });
        barlo.loop().runUntilIdle();
        onMain = toSeconds(barlo.loop().activity().longestJob) * 1000;
    }
    state.counters["one_pass_on_main_ms"] = onMain;
    state.counters["stall_ms"] = longest;
    state.counters["bound_ms"] = stallBoundMilliseconds;
}
BENCHMARK(WatchStallWithASlowApp)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace barlo

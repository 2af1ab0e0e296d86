// An idle Barlo leaves the machine asleep: over an hour of virtual time on
// the laptop preset, the run loop counts how often it woke to run anything.
// Shown (for good: no re-hiding after a delay), nothing may wake it. Collapsed, only the overflow watch's slow pass
// every 2 s, which wakes it twice: its timer, and the answer of its reading,
// which runs off the main thread. "wakeups_per_hour" beside "bound".
#include "LaunchedBarlo.h"

#include "hiding/OverflowWatchCadence.h"
#include "platform/sim/presets/LaptopPreset.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace barlo {
namespace {

constexpr Duration hour = std::chrono::hours(1);
// Time for whatever a change of state sets off to end.
constexpr Duration settling = std::chrono::minutes(1);

void measureIdle(benchmark::State& state, bool collapsed, double bound) {
    for ([[maybe_unused]] auto _ : state) {
        LaunchedBarlo barlo(sim::installLaptopPreset);
        MenuBarController* controller = barlo.controller();
        if (!controller) {
            state.SkipWithError("Barlo started no controller");
            return;
        }
        barlo.preferences().autoRehideEnabled.set(false);
        collapsed ? controller->hide() : controller->show();
        barlo.loop().fastForwardBy(settling);
        if (controller->state().isHidden != collapsed) {
            state.SkipWithError("Barlo did not stay in the state asked for");
            return;
        }
        barlo.loop().resetActivity();
        barlo.loop().fastForwardBy(hour);
        state.counters["wakeups_per_hour"] = static_cast<double>(barlo.loop().activity().wakeUps);
    }
    state.counters["bound"] = bound;
}

void IdleWhileShown(benchmark::State& state) { measureIdle(state, false, 0); }
BENCHMARK(IdleWhileShown)->Iterations(1)->Unit(benchmark::kMillisecond);

void IdleWhileCollapsed(benchmark::State& state) {
    measureIdle(state, true, 2.0 * static_cast<double>(hour / OverflowWatchCadence::slowInterval));
}
BENCHMARK(IdleWhileCollapsed)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace barlo

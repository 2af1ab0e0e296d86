// The overflow watch's event tap sees every mouse button event of the
// session. Its callback, on a prepared mouse down away from « while the
// section is collapsed (the whole test: state, holds, the inflated
// rectangle), should cost at most twice an empty callback of the same shape:
// a tap with the same mask that passes everything, reached the same way.
// Both are timed; the counter "allocations" is per event.
#include "StartedBarlo.h"

#include "platform/sim/input/SimEventTap.h"
#include "platform/sim/presets/BarePreset.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

std::atomic<std::size_t> allocationCount{0};

} // namespace

void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace barlo {
namespace {

// A mouse down in the middle of the screen: not on «, so the tap passes it.
constexpr InputEvent awayFromTheButton{.type = EventType::leftMouseDown, .location = {700, 500}};

void measure(benchmark::State& state, sim::SimEventTap& tap) {
    const std::size_t before = allocationCount.load(std::memory_order_relaxed);
    for ([[maybe_unused]] auto _ : state) {
        EventTap::Verdict verdict = tap.visit(awayFromTheButton, false);
        benchmark::DoNotOptimize(verdict);
    }
    const std::size_t allocations = allocationCount.load(std::memory_order_relaxed) - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Barlo collapsed with icons behind «, its watch knowing where « is.
class CollapsedBarlo {
public:
    CollapsedBarlo() {
        MenuBarController& controller = barlo_.startController(barlo_.platform());
        controller.toggle();
        barlo_.mac().launchApplication({.bundleIdentifier = "com.example.hidden"},
                                       {{.title = "One", .length = 22}, {.title = "Two", .length = 22}});
        controller.toggle();
        barlo_.loop().fastForwardBy(testing::untilCollapseSettles());
    }

    // The tap Barlo installed, as the session's events reach it.
    sim::SimEventTap* tap() {
        const auto taps = barlo_.mac().input().taps().tapsOf(barlo_.processIdentifier());
        return taps.size() == 1 ? taps.front() : nullptr;
    }
    bool ready() { return barlo_.controller().state().isHidden && tap(); }

private:
    StartedBarlo barlo_{sim::installBarePreset};
};

void TapCallbackOnAPreparedEvent(benchmark::State& state) {
    CollapsedBarlo barlo;
    if (!barlo.ready()) {
        state.SkipWithError("Barlo did not collapse behind «");
        return;
    }
    measure(state, *barlo.tap());
}
BENCHMARK(TapCallbackOnAPreparedEvent);

void EmptyTapCallback(benchmark::State& state) {
    constexpr EventMask mouseButtons = eventMask(EventType::leftMouseDown) | eventMask(EventType::leftMouseUp) |
                                       eventMask(EventType::rightMouseDown) | eventMask(EventType::rightMouseUp);
    sim::SimEventTap empty({}, 0, mouseButtons, [](EventType, const InputEvent&) { return EventTap::Verdict::pass; });
    measure(state, empty);
}
BENCHMARK(EmptyTapCallback);

} // namespace
} // namespace barlo

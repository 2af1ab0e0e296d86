// The overflow watch's event tap sees every mouse button event of the
// session. Its callback, on a prepared mouse down away from « while the
// section is collapsed (the whole test: state, holds, the inflated
// rectangle), should cost at most twice an empty callback of the same shape:
// a tap with the same mask that passes everything, reached the same way.
// Both are timed; the counter "allocations" is per event.
#include "hiding/MenuBarController.h"
#include "hiding/views/DividerGlyphView.h"
#include "notices/views/ToastViews.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/input/SimEventTap.h"
#include "platform/sim/presets/BarePreset.h"
#include "running/RunningBarlo.h"
#include "support/CollapseSettles.h"
#include "support/TemporaryHome.h"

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
        sim::installBarePreset(*mac_);
        mac_->accessibility().setTrusted(true);
        running_.startWithoutEntry(*mac_);
        controller_ = std::make_unique<MenuBarController>(
            running_.services()->platform(), running_.process()->preferences(), running_.process()->featureTips(),
            running_.process()->ownApplicationElement(), running_.process()->itemArrangementStore(),
            std::make_unique<DividerGlyphView>(*mac_->virtualRunLoop()), std::make_unique<ToastViews>());
        mac_->virtualRunLoop()->fastForwardBy(testing::untilCollapseSettles());
        controller_->toggle();
        mac_->launchApplication({.bundleIdentifier = "com.example.hidden"},
                                {{.title = "One", .length = 22}, {.title = "Two", .length = 22}});
        controller_->toggle();
        mac_->virtualRunLoop()->fastForwardBy(testing::untilCollapseSettles());
    }
    ~CollapsedBarlo() {
        controller_.reset();
        running_.quit();
    }
    CollapsedBarlo(const CollapsedBarlo&) = delete;
    CollapsedBarlo& operator=(const CollapsedBarlo&) = delete;

    // The tap Barlo installed, as the session's events reach it.
    sim::SimEventTap* tap() {
        const auto taps = mac_->input().taps().tapsOf(running_.services()->application().processIdentifier());
        return taps.size() == 1 ? taps.front() : nullptr;
    }
    bool ready() { return controller_->state().isHidden && tap(); }

private:
    testing::TemporaryHome home_;
    std::unique_ptr<sim::SimMac> mac_ = sim::SimMac::onVirtualTime(home_.path());
    RunningBarlo running_;
    std::unique_ptr<MenuBarController> controller_;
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

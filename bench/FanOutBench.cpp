// A fan-out of three jobs waiting 0.1 s, 0.25 s and 0.05 s should cost its
// slowest branch: exactly on the virtual loop, about that on real threads.
// The counter "ratio" is the measured time over 0.25 s.
#include "platform/core/InBackground.h"
#include "platform/core/ThreadBackgroundExecutor.h"
#include "platform/core/VirtualBackgroundExecutor.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/qt/QtRunLoop.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace barlo {
namespace {

using namespace std::chrono_literals;
// This is the longest of the three spends and the ratio's denominator. Overlapping branches give a
// ratio near 1; running them one after another would take 0.4 s, which gives 1.6.
constexpr Duration slowestBranch = 250ms;

void threeReaders() {
    background::fanOut(
        {[] { background::spend(100ms); }, [] { background::spend(250ms); }, [] { background::spend(50ms); }});
}

// Takes pointers because the coroutine outlives the call. The executor and flag must live until
// `done` is set, which the caller polls.
Task<> awaitReaders(BackgroundExecutor* executor, bool* done) {
    auto read = inBackground(*executor, threeReaders);
    co_await read;
    *done = true;
}

void FanOutOnRealThreads(benchmark::State& state) {
    QtRunLoop loop;
    ThreadBackgroundExecutor executor(loop);
    double total = 0;
    for ([[maybe_unused]] auto _ : state) {
        bool done = false;
        // Measured on the loop's monotonic clock from before the spawn, so the figure includes the
        // time the loop takes to wake for the result.
        const auto started = loop.monotonicNow();
        auto handle = spawn(loop, awaitReaders(&executor, &done));
        while (!done) {
            // Waits at most 5 ms per turn, then checks `done` again.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        const double seconds = toSeconds(loop.monotonicNow() - started);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["ratio"] = total / static_cast<double>(state.iterations()) / toSeconds(slowestBranch);
}
// With manual time, each iteration's time is the value passed to SetIterationTime.
BENCHMARK(FanOutOnRealThreads)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void FanOutOnVirtualTime(benchmark::State& state) {
    double total = 0;
    for ([[maybe_unused]] auto _ : state) {
        // A fresh loop each iteration starts its clock at the epoch, so time_since_epoch is the
        // elapsed virtual time. Because the loop advances in 1 ms steps, it is a whole number of
        // milliseconds.
        VirtualRunLoop loop;
        VirtualBackgroundExecutor executor(loop);
        bool done = false;
        auto handle = spawn(loop, awaitReaders(&executor, &done));
        while (!done) {
            loop.fastForwardBy(1ms);
        }
        total += toSeconds(loop.monotonicNow().time_since_epoch());
    }
    state.counters["ratio"] = total / static_cast<double>(state.iterations()) / toSeconds(slowestBranch);
}
BENCHMARK(FanOutOnVirtualTime)->Iterations(100);

} // namespace
} // namespace barlo

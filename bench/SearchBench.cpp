// Ranking runs on every keystroke over every item; folding the items' texts
// happens once per refresh. With a thousand items (ten times the busiest
// menu bar) and a three-letter query, a keystroke must cost under 0.5 ms:
// the counter "keystroke_ms" is the mean beside "bound_ms".
#include "ThousandItems.h"
#include "search/SearchRanking.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace barlo {
namespace {

constexpr double rankingBoundMilliseconds = 0.5;

std::vector<MenuBarItemInfo> thousandItemInfos() {
    const PixelImage icon{.width = 32, .height = 32, .pixels = std::vector<std::uint32_t>(32UL * 32, 0xFF3366AAU)};
    std::vector<MenuBarItemInfo> items;
    items.reserve(thousandItems);
    for (int i = 0; i < thousandItems; ++i) {
        items.push_back({.id = {.bundleID = benchBundleID(i), .title = benchItemTitle(i), .ordinal = 0},
                         .appName = benchAppName(i),
                         .icon = icon,
                         .isReachable = true,
                         .isDisplayed = true});
    }
    return items;
}

std::vector<SearchableItem> prepared(const std::vector<MenuBarItemInfo>& items) {
    std::vector<SearchableItem> out;
    out.reserve(items.size());
    for (const MenuBarItemInfo& item : items) {
        out.push_back(searchable(item));
    }
    return out;
}

void RankOnKeystroke(benchmark::State& state) {
    const auto items = prepared(thousandItemInfos());
    double total = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto results = rankedResults("not", items);
        benchmark::DoNotOptimize(results);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["keystroke_ms"] = total / static_cast<double>(state.iterations());
    state.counters["bound_ms"] = rankingBoundMilliseconds;
}
BENCHMARK(RankOnKeystroke)->Unit(benchmark::kMicrosecond);

// The once-per-refresh part, for comparison: folding every item's texts.
void FoldOnRefresh(benchmark::State& state) {
    const auto items = thousandItemInfos();
    for ([[maybe_unused]] auto _ : state) {
        auto folded = prepared(items);
        benchmark::DoNotOptimize(folded);
    }
}
BENCHMARK(FoldOnRefresh)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace barlo

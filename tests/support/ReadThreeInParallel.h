#pragma once

#include "platform/core/BackgroundExecutor.h"
#include "platform/core/Time.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace barlo::testing {

// Inside a background job: three readers that wait 0.1 s, 0.25 s and
// 0.05 s on other processes, fanned out; each writes its number, 1 to 3.
inline std::vector<int> readThreeInParallel() {
    using namespace std::chrono_literals;
    std::vector<int> results(3, 0);
    const std::vector<Duration> latencies{100ms, 250ms, 50ms};
    std::vector<std::function<void()>> branches;
    for (std::size_t i = 0; i < latencies.size(); ++i) {
        branches.emplace_back([&results, &latencies, i] {
            background::spend(latencies[i]);
            results[i] = static_cast<int>(i) + 1;
        });
    }
    background::fanOut(std::move(branches));
    return results;
}

} // namespace barlo::testing

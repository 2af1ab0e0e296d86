/*
 * Runs each job at once under a meter that adds up its spend calls instead of sleeping. It then
 * posts the job's completion that much later on the monotonic clock.
 */
#include "platform/core/VirtualBackgroundExecutor.h"

#include <algorithm>

namespace barlo {

namespace {

class CostMeter final : public JobContext {
public:
    void spend(Duration latency) override { cost += latency; }

    void fanOut(std::vector<std::function<void()>>& branches) override {
        Duration slowest{0};
        for (auto& branch : branches) {
            CostMeter meter;
            {
                const JobContext::Scope scope(meter);
                branch();
            }
            // Branches run one after another but are charged as if parallel: branches costing 2s
            // and 5s add 5s, not 7s.
            slowest = std::max(slowest, meter.cost);
        }
        cost += slowest;
    }

    Duration cost{0};
};

} // namespace

void VirtualBackgroundExecutor::submit(std::function<void()> job, RunLoop::Job completion) {
    CostMeter meter;
    {
        const JobContext::Scope scope(meter);
        job();
    }
    lastCost_ = meter.cost;
    loop_.postAt(loop_.monotonicNow() + meter.cost, std::move(completion));
}

} // namespace barlo

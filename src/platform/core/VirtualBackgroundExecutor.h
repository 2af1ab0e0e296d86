#pragma once

#include "platform/core/BackgroundExecutor.h"

namespace barlo {

// The executor of the virtual loop. A job runs at once, against the machine
// as it is at submission, and is charged what it waited for: the sum of its
// sequential waits, a fan-out costing its slowest branch. Its completion
// runs on the main loop at now + that cost.
class VirtualBackgroundExecutor final : public BackgroundExecutor {
public:
    explicit VirtualBackgroundExecutor(RunLoop& loop) : loop_(loop) {}

    void submit(std::function<void()> job, RunLoop::Job completion) override;

    // What the most recent job was charged.
    Duration lastCost() const { return lastCost_; }

private:
    RunLoop& loop_;
    Duration lastCost_{0};
};

} // namespace barlo

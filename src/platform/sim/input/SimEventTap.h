#pragma once

#include "platform/QuartzEvents.h"
#include "platform/sim/SimMacOnly.h"

#include <memory>
#include <sys/types.h>
#include <vector>

namespace barlo::sim {

// One session event tap of a Barlo process (see SimSessionTaps for the list).
//
// Rules:
// - A tap is enabled when created. Enabled, it sees the events of its mask
//   and its callback's verdict decides whether they go on.
// - A tap that is too slow to answer (SimSessionTaps' knob) is disabled by
//   the system while that callback runs: the event goes on whatever the
//   callback answers, and the tap is disabled once it returns. The next event to come along, of any type, tells
//   the tap: its callback sees the type tapDisabledByTimeout with that event,
//   and the event goes on. `setEnabled(true)` enables it again.
// - Destroying a tap takes it out of the list.
class SimEventTap final : public EventTap {
public:
    using List = std::vector<SimEventTap*>;

    SimEventTap(std::weak_ptr<List> list, pid_t pid, EventMask mask, Callback callback);
    ~SimEventTap() override;
    SimEventTap(const SimEventTap&) = delete;
    SimEventTap& operator=(const SimEventTap&) = delete;

    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }

    pid_t pid() const { return pid_; }
    // The event reaches the tap; `slow` when it cannot answer in time.
    Verdict visit(const InputEvent& event, bool slow);

private:
    std::weak_ptr<List> list_;
    pid_t pid_;
    EventMask mask_;
    Callback callback_;
    bool enabled_ = true;
    // Disabled by the system and not told yet.
    bool timedOut_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace barlo::sim

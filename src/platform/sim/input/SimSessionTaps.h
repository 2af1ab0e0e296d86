#pragma once

#include "platform/QuartzEvents.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/input/SimEventTap.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <sys/types.h>
#include <vector>

namespace barlo::sim {

// The session event taps of the machine: the first stop of every event.
//
// Rules:
// - A tap is created only while Barlo is trusted for accessibility and tap
//   creation is not made to fail (a knob); otherwise there is none.
// - A new tap is inserted at the head of the list, so the tap created last
//   sees an event first. An event visits the taps in list order until one
//   swallows it.
// - While Barlo is not trusted, taps see nothing.
// - While the taps are slow (a knob) every tap that gets a callback is
//   disabled by it (see SimEventTap).
// - A process's taps leave the list when the process ends.
class SimSessionTaps {
public:
    explicit SimSessionTaps(std::function<bool()> isTrusted) : isTrusted_(std::move(isTrusted)) {}
    SimSessionTaps(const SimSessionTaps&) = delete;
    SimSessionTaps& operator=(const SimSessionTaps&) = delete;

    std::unique_ptr<SimEventTap> create(pid_t pid, EventMask mask, EventTap::Callback callback);
    void removeTapsOf(pid_t pid);
    EventTap::Verdict run(const InputEvent& event);
    // The taps a process has installed, in insertion order.
    std::vector<SimEventTap*> tapsOf(pid_t pid) const {
        std::vector<SimEventTap*> found;
        std::ranges::copy_if(*taps_, std::back_inserter(found),
                             [pid](const SimEventTap* tap) { return tap->pid() == pid; });
        return found;
    }

    // Knobs.
    void setCreationFails(bool fails) { creationFails_ = fails; }
    void setSlow(bool slow) { slow_ = slow; }

private:
    bool contains(const SimEventTap* tap) const;

    std::function<bool()> isTrusted_;
    std::shared_ptr<SimEventTap::List> taps_ = std::make_shared<SimEventTap::List>();
    bool creationFails_ = false;
    bool slow_ = false;
};

} // namespace barlo::sim

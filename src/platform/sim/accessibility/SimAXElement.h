#pragma once

#include "platform/Accessibility.h"
#include "platform/core/Time.h"
#include "platform/sim/SimMacOnly.h"

#include <chrono>
#include <sys/types.h>

namespace barlo::sim {

// An accessibility element of SimMac. It names what it stands for by the
// model's identities (a process, a status item's id, a menu title's index)
// rather than holding a copy, so every request reads the thing as it is at
// that moment. Used on the thread that made it, as the interface requires.
class SimAXElement final : public AXUIElementData {
public:
    // What an element never given a timeout waits for an answer.
    static constexpr Duration defaultMessagingTimeout = std::chrono::seconds(6);

    enum class Kind {
        systemWide,
        application,
        // An application's status-item bar ("AXExtrasMenuBar").
        extrasMenuBar,
        // A status item, or the overflow button (StatusArea::overflowButtonId).
        statusItem,
        // One of the frontmost app's menu titles.
        menuTitle,
        // The bare menu bar of the frontmost app.
        menuBar,
        window,
    };

    struct Target {
        Kind kind = Kind::systemWide;
        // The owning process; 0 for none (the system-wide element, or no
        // frontmost app behind the menu bar).
        pid_t pid = 0;
        // The status item's or window's id, or the menu title's index.
        int index = 0;
        bool operator==(const Target&) const = default;
    };

    SimAXElement(Target target, Duration messagingTimeout) : target_(target), messagingTimeout_(messagingTimeout) {}

    const Target& target() const { return target_; }
    Duration messagingTimeout() const { return messagingTimeout_; }
    void setMessagingTimeout(Duration timeout) { messagingTimeout_ = timeout; }

private:
    Target target_;
    Duration messagingTimeout_;
};

} // namespace barlo::sim

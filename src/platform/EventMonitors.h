#pragma once

#include "platform/InputEvent.h"
#include "platform/core/Signal.h"

#include <functional>
#include <optional>

namespace barlo {

// NSEvent's monitors and pointer state.
class EventMonitors {
public:
    virtual ~EventMonitors() = default;

    // Sees the matching events sent to other applications, never this one's.
    // Nothing when the system refuses to install it; destroying the
    // subscription removes the monitor.
    virtual std::optional<Subscription> addGlobalMonitor(EventMask mask,
                                                         std::function<void(const InputEvent&)> handler) = 0;
    // Sees the matching events sent to this application before they arrive;
    // returning nothing swallows the event.
    virtual Subscription addLocalMonitor(EventMask mask,
                                         std::function<std::optional<InputEvent>(const InputEvent&)> handler) = 0;
    // The pointer in screen space (origin at the bottom left, y up). On the
    // topmost row of a screen y equals that screen's maxY.
    virtual Point mouseLocation() const = 0;
    // The modifier keys held now.
    virtual std::uint64_t modifierFlags() const = 0;
};

} // namespace barlo

#pragma once

#include "platform/EventMonitors.h"
#include "platform/sim/SimMacOnly.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace barlo::sim {

class SimInput;

// NSEvent's monitors and pointer state for one Barlo process.
//
// Rules:
// - Monitors see an event after the taps and before its target (see
//   SimInput), each in the order it was added, only for the types of its mask.
// - Global monitors see the events aimed at another application (or at no
//   application: the desktop); they cannot change or stop them. While the
//   machine refuses global monitors (a knob, see SimInput) adding one gives
//   nothing.
// - Local monitors see the events aimed at this process. The event a local
//   monitor answers is what the next monitor and the target get; answering
//   nothing swallows it.
// - A monitor removed while an event is on its way is not called for it.
// - `mouseLocation` is the pointer in screen space; `modifierFlags` the
//   modifiers held as the last keyboard event left them (see SimInput).
class SimEventMonitors final : public EventMonitors {
public:
    explicit SimEventMonitors(const SimInput& input) : input_(input) {}

    std::optional<Subscription> addGlobalMonitor(EventMask mask,
                                                 std::function<void(const InputEvent&)> handler) override;
    Subscription addLocalMonitor(EventMask mask,
                                 std::function<std::optional<InputEvent>(const InputEvent&)> handler) override;
    Point mouseLocation() const override;
    std::uint64_t modifierFlags() const override;

    // From SimInput.
    void observe(const InputEvent& event);
    std::optional<InputEvent> filter(InputEvent event);

private:
    template <class Handler>
    struct Monitor {
        std::uint64_t id;
        EventMask mask;
        std::shared_ptr<Handler> handler;
    };
    using GlobalHandler = std::function<void(const InputEvent&)>;
    using LocalHandler = std::function<std::optional<InputEvent>(const InputEvent&)>;
    struct Lists {
        std::uint64_t nextId = 1;
        std::vector<Monitor<GlobalHandler>> global;
        std::vector<Monitor<LocalHandler>> local;
    };

    template <class Handler>
    Subscription add(std::vector<Monitor<Handler>> Lists::*list, EventMask mask, Handler handler);

    const SimInput& input_;
    std::shared_ptr<Lists> lists_ = std::make_shared<Lists>();
};

} // namespace barlo::sim

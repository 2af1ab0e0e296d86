#pragma once

#include "platform/Hotkeys.h"
#include "platform/core/RunLoop.h"
#include "platform/core/WeakPtr.h"
#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

class SimHotkeyRegistry;

// One Barlo process's side of the hotkeys: its registrations in the
// machine's registry (see SimHotkeyRegistry for the rules) and its
// hotkey-pressed handlers. Every installed handler gets each event, in the
// order installed. Destroying it (the process ending) unregisters everything
// it holds.
class SimHotkeys final : public Hotkeys {
public:
    SimHotkeys(RunLoop& loop, SimHotkeyRegistry& registry) : loop_(loop), registry_(registry) {}
    ~SimHotkeys() override;
    SimHotkeys(const SimHotkeys&) = delete;
    SimHotkeys& operator=(const SimHotkeys&) = delete;

    Subscription installHotKeyPressedHandler(std::function<void(EventHotKeyID)> handler) override;
    OSStatus registerEventHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers, EventHotKeyID id,
                                 EventHotKeyRef& ref) override;
    OSStatus unregisterEventHotKey(EventHotKeyRef ref) override;

    // From the registry: a press of a combination this process holds. The
    // event reaches the handlers on the main loop, if the process still runs.
    void deliver(EventHotKeyID id);

private:
    RunLoop& loop_;
    SimHotkeyRegistry& registry_;
    Signal<EventHotKeyID> pressed_;
    WeakPtrFactory<SimHotkeys> weak_{this};
};

} // namespace barlo::sim

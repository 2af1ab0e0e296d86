#pragma once

#include "platform/HotKeys.h"
#include "platform/RunLoop.h"
#include "platform/WeakPtr.h"
#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

class SimHotKeyRegistry;

// One Barlo process's side of the hot keys: its registrations in the
// machine's registry (see SimHotKeyRegistry for the rules) and its
// hot-key-pressed handlers. Every installed handler gets each event, in the
// order installed. Destroying it (the process ending) unregisters everything
// it holds.
class SimHotKeys final : public HotKeys {
public:
    SimHotKeys(RunLoop& loop, SimHotKeyRegistry& registry) : loop_(loop), registry_(registry) {}
    ~SimHotKeys() override;
    SimHotKeys(const SimHotKeys&) = delete;
    SimHotKeys& operator=(const SimHotKeys&) = delete;

    Subscription installHotKeyPressedHandler(std::function<void(EventHotKeyID)> handler) override;
    OSStatus registerEventHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers, EventHotKeyID id,
                                 EventHotKeyRef& ref) override;
    OSStatus unregisterEventHotKey(EventHotKeyRef ref) override;

    // From the registry: a press of a combination this process holds. The
    // event reaches the handlers on the main loop, if the process still runs.
    void deliver(EventHotKeyID id);

private:
    RunLoop& loop_;
    SimHotKeyRegistry& registry_;
    Signal<EventHotKeyID> pressed_;
    WeakPtrFactory<SimHotKeys> weak_{this};
};

} // namespace barlo::sim

#pragma once

#include "triggers/TriggersLibrary.h"

#include "platform/Hotkeys.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Signal.h"
#include "platform/core/WeakPtr.h"
#include "settings/Hotkey.h"

#include <cstdint>
#include <map>
#include <optional>

namespace barlo {

// The two global hotkeys, registered system-wide under Barlo's signature.
// A press reaches `pressed()` on a later turn of the main loop, never inside
// the system's event callback.
class HotkeyManager {
public:
    // The raw value is the hotkey id of the slot's registration.
    enum class Slot : std::uint32_t { toggle = 1, search = 2 };

    // 'BRLO'
    static constexpr std::uint32_t signature = 0x42524C4F;
    // Availability probes register under this id, which no slot uses.
    static constexpr std::uint32_t probeId = 0;

    // Installs the hotkey event handler.
    HotkeyManager(Hotkeys& hotkeys, RunLoop& loop);
    // Gives the registrations back, so that a new manager can take them.
    ~HotkeyManager();
    HotkeyManager(const HotkeyManager&) = delete;
    HotkeyManager& operator=(const HotkeyManager&) = delete;

    // Drops the slot's registration, then registers `hotkey` when it is
    // usable. False only when the system refused the combination.
    bool registerHotkey(const std::optional<Hotkey>& hotkey, Slot slot);
    void unregister(Slot slot);
    bool isRegistered(Slot slot) const { return hotkeyRefs_.contains(slot); }

    const Signal<Slot>& pressed() const { return pressed_; }

private:
    void hotKeyPressed(EventHotKeyID id);

    Hotkeys& hotkeys_;
    RunLoop& loop_;
    std::map<Slot, EventHotKeyRef> hotkeyRefs_;
    Subscription handlerRef_;
    Signal<Slot> pressed_;
    WeakPtrFactory<HotkeyManager> weak_{this};
};

// The Carbon modifiers of the hotkey's shift, control, option and command bits.
std::uint32_t carbonModifiers(const Hotkey& hotkey);

// Whether nobody holds the combination, Barlo's own slots included: a test
// registration under the probe id, given back at once when it succeeds.
bool isHotkeyAvailable(Hotkeys& hotkeys, const Hotkey& hotkey);

} // namespace barlo

/*
 * Registers global hotkeys through Hotkeys, one per Slot, and reports when they are pressed.
 * carbonModifiers maps modifier flags to Carbon bits. registerHotkey replaces a slot's
 * registration and records the new ref in hotkeyRefs_. The handler installed in the constructor
 * posts each press for a known slot to the run loop as pressed_. isHotkeyAvailable probes a
 * combination by registering it and releasing it straight away.
 */
#include "triggers/HotkeyManager.h"

#include "platform/InputEvent.h"

#include <array>

namespace barlo {

namespace {

struct ModifierConversion {
    std::uint64_t flag;
    std::uint32_t carbon;
};

constexpr std::array<ModifierConversion, 4> conversions{{
    {ModifierFlag::control, CarbonModifier::control},
    {ModifierFlag::option, CarbonModifier::option},
    {ModifierFlag::shift, CarbonModifier::shift},
    {ModifierFlag::command, CarbonModifier::command},
}};

} // namespace

std::uint32_t carbonModifiers(const Hotkey& hotkey) {
    std::uint32_t carbon = 0;
    for (const ModifierConversion& conversion : conversions) {
        // Flags without an entry in the table are dropped. Control plus command, for example,
        // gives CarbonModifier::control | CarbonModifier::command.
        if ((hotkey.modifiers & conversion.flag) != 0) {
            carbon |= conversion.carbon;
        }
    }
    return carbon;
}

HotkeyManager::HotkeyManager(Hotkeys& hotkeys, RunLoop& loop) : hotkeys_(hotkeys), loop_(loop) {
    handlerRef_ = hotkeys_.installHotKeyPressedHandler([this](EventHotKeyID id) { hotKeyPressed(id); });
}

HotkeyManager::~HotkeyManager() {
    unregister(Slot::toggle);
    unregister(Slot::search);
}

bool HotkeyManager::registerHotkey(const std::optional<Hotkey>& hotkey, Slot slot) {
    // The old registration is removed first. A missing or unusable hotkey therefore leaves the
    // slot empty and still returns true, and a failed registration returns false, also with the
    // slot empty.
    unregister(slot);
    if (!hotkey || !hotkey->isUsable()) {
        return true;
    }
    EventHotKeyRef ref = 0;
    // The slot's value serves as the id, which hotKeyPressed later turns back into a slot.
    const EventHotKeyID id{.signature = signature, .id = static_cast<std::uint32_t>(slot)};
    if (hotkeys_.registerEventHotKey(hotkey->keyCode, carbonModifiers(*hotkey), id, ref) != noErr) {
        return false;
    }
    hotkeyRefs_[slot] = ref;
    return true;
}

void HotkeyManager::unregister(Slot slot) {
    if (const auto found = hotkeyRefs_.find(slot); found != hotkeyRefs_.end()) {
        const EventHotKeyRef ref = found->second;
        // The entry is erased before the ref is unregistered, so the map never holds a ref that
        // has been released.
        hotkeyRefs_.erase(found);
        hotkeys_.unregisterEventHotKey(ref);
    }
}

bool isHotkeyAvailable(Hotkeys& hotkeys, const Hotkey& hotkey) {
    EventHotKeyRef ref = 0;
    // Any error reads as unavailable. A success is undone at once, so the probe leaves nothing
    // registered.
    if (hotkeys.registerEventHotKey(hotkey.keyCode, carbonModifiers(hotkey),
                                    {.signature = HotkeyManager::signature, .id = HotkeyManager::probeId},
                                    ref) != noErr) {
        return false;
    }
    hotkeys.unregisterEventHotKey(ref);
    return true;
}

// The signature is not examined: ids are what tell the slots apart.
void HotkeyManager::hotKeyPressed(EventHotKeyID id) {
    // Presses whose id matches no slot are ignored.
    if (id.id != static_cast<std::uint32_t>(Slot::toggle) && id.id != static_cast<std::uint32_t>(Slot::search)) {
        return;
    }
    // The press is posted rather than emitted directly, so listeners run on the loop. The weak
    // pointer drops the press if the manager is gone by the time the post runs.
    loop_.post([self = weak_.getWeakPtr(), slot = static_cast<Slot>(id.id)] {
        if (self) {
            self->pressed_.emit(slot);
        }
    });
}

} // namespace barlo

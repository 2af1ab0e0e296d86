/*
 * Tracks the combinations the system holds, in a set, and the ones Barlo processes hold, in a map
 * keyed by reference. References come from a counter starting at 1, so map order is registration
 * order. keyDown turns a key event into Carbon bits, checks whether anyone holds that combination,
 * and presses it. press hands the registration's id to the owning SimHotkeys through deliver.
 */
#include "platform/sim/input/SimHotkeyRegistry.h"

#include "platform/sim/input/SimHotkeys.h"

#include <algorithm>

namespace barlo::sim {

// The set makes a repeated take a no-op and a release of a combination nobody holds harmless.
// Taking a combination does not remove a Barlo registration of it.
void SimHotkeyRegistry::takeCombination(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    takenElsewhere_.insert({keyCode, carbonModifiers});
}

void SimHotkeyRegistry::releaseCombination(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    takenElsewhere_.erase({keyCode, carbonModifiers});
}

// Only Barlo registrations are searched, so a combination held only elsewhere reaches no process.
// The search stops at the first match.
void SimHotkeyRegistry::press(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    const Combination pressed{keyCode, carbonModifiers};
    for (const auto& [ref, registration] : registrations_) {
        if (registration.combination == pressed) {
            registration.process->deliver(registration.id);
            return;
        }
    }
}

// Because references only increase, map order lists the registrations in the order they were made.
std::vector<SimHotkeyRegistry::Holding> SimHotkeyRegistry::holdings() const {
    std::vector<Holding> result;
    for (const auto& [ref, registration] : registrations_) {
        result.push_back({registration.combination, registration.id});
    }
    for (const Combination& combination : takenElsewhere_) {
        result.push_back({combination, std::nullopt});
    }
    return result;
}

// Example: flags holding command and shift give CarbonModifier::command | CarbonModifier::shift.
// No other flag bits are looked at.
SimHotkeyRegistry::Combination SimHotkeyRegistry::combinationOf(const InputEvent& event) {
    std::uint32_t carbon = 0;
    carbon |= (event.flags & ModifierFlag::shift) != 0 ? CarbonModifier::shift : 0;
    carbon |= (event.flags & ModifierFlag::control) != 0 ? CarbonModifier::control : 0;
    carbon |= (event.flags & ModifierFlag::option) != 0 ? CarbonModifier::option : 0;
    carbon |= (event.flags & ModifierFlag::command) != 0 ? CarbonModifier::command : 0;
    return {event.keyCode, carbon};
}

bool SimHotkeyRegistry::isHotkey(const InputEvent& event) const {
    return event.type == EventType::keyDown && isTaken(combinationOf(event));
}

// This returns true for a combination held only by the system too: nothing is delivered, but the
// event is still stopped.
bool SimHotkeyRegistry::keyDown(const InputEvent& event) {
    if (!isHotkey(event)) {
        return false;
    }
    const Combination combination = combinationOf(event);
    press(combination.keyCode, combination.carbonModifiers);
    return true;
}

bool SimHotkeyRegistry::isTaken(Combination combination) const {
    return takenElsewhere_.contains(combination) || std::ranges::any_of(registrations_, [&](const auto& entry) {
               return entry.second.combination == combination;
           });
}

// `ref` is written only on success. On eventHotKeyExistsErr the caller's value is left as it was.
OSStatus SimHotkeyRegistry::registerHotkey(SimHotkeys& process, Combination combination, EventHotKeyID id,
                                           EventHotKeyRef& ref) {
    if (isTaken(combination)) {
        return eventHotKeyExistsErr;
    }
    ref = nextRef_++;
    registrations_.emplace(ref, Registration{combination, &process, id});
    return noErr;
}

// A reference owned by another process gives the same error as one never issued or already
// removed.
OSStatus SimHotkeyRegistry::unregisterHotkey(const SimHotkeys& process, EventHotKeyRef ref) {
    const auto found = registrations_.find(ref);
    if (found == registrations_.end() || found->second.process != &process) {
        return eventHotKeyInvalidErr;
    }
    registrations_.erase(found);
    return noErr;
}

// The SimHotkeys destructor calls this, so no registration outlives its process's object.
void SimHotkeyRegistry::unregisterAll(const SimHotkeys& process) {
    std::erase_if(registrations_, [&](const auto& entry) { return entry.second.process == &process; });
}

} // namespace barlo::sim

/*
 * Keeps the machine's hot-key table. Combinations held outside Barlo are in a set, and Barlo
 * registrations are in a map keyed by reference. Registration checks both before handing out the
 * next reference. A press searches the map and hands the holding process its id for later
 * delivery.
 */
#include "platform/sim/SimHotKeyRegistry.h"

#include "platform/sim/SimHotKeys.h"

#include <algorithm>

namespace barlo::sim {

// Taking a combination that is already in the set changes nothing.
void SimHotKeyRegistry::takeCombination(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    takenElsewhere_.insert({keyCode, carbonModifiers});
}

// Releasing a combination that no one outside holds does nothing, and Barlo registrations are
// untouched.
void SimHotKeyRegistry::releaseCombination(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    takenElsewhere_.erase({keyCode, carbonModifiers});
}

// Delivers only to the first registration whose combination matches; isTaken keeps there from
// being a second one. A combination held only in takenElsewhere_ reaches no process.
void SimHotKeyRegistry::press(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    const Combination pressed{keyCode, carbonModifiers};
    for (const auto& [ref, registration] : registrations_) {
        if (registration.combination == pressed) {
            registration.process->deliver(registration.id);
            return;
        }
    }
}

bool SimHotKeyRegistry::isTaken(Combination combination) const {
    // Key code and modifiers are compared exactly. A process that registers its own combination
    // again finds it taken too.
    return takenElsewhere_.contains(combination) || std::ranges::any_of(registrations_, [&](const auto& entry) {
               return entry.second.combination == combination;
           });
}

OSStatus SimHotKeyRegistry::registerHotKey(SimHotKeys& process, Combination combination, EventHotKeyID id,
                                           EventHotKeyRef& ref) {
    if (isTaken(combination)) {
        return eventHotKeyExistsErr;
    }
    // References start at 1 and only grow, so a stale reference never matches a later
    // registration.
    ref = nextRef_++;
    registrations_.emplace(ref, Registration{combination, &process, id});
    return noErr;
}

OSStatus SimHotKeyRegistry::unregisterHotKey(const SimHotKeys& process, EventHotKeyRef ref) {
    const auto found = registrations_.find(ref);
    // The owner check stops one process from unregistering another's reference.
    if (found == registrations_.end() || found->second.process != &process) {
        return eventHotKeyInvalidErr;
    }
    registrations_.erase(found);
    return noErr;
}

void SimHotKeyRegistry::unregisterAll(const SimHotKeys& process) {
    // Called when a process ends; every registration it holds goes at once.
    std::erase_if(registrations_, [&](const auto& entry) { return entry.second.process == &process; });
}

} // namespace barlo::sim

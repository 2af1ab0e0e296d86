#pragma once

#include "platform/HotKeys.h"
#include "platform/sim/SimMacOnly.h"

#include <cstdint>
#include <map>
#include <set>

namespace barlo::sim {

class SimHotKeys;

// The machine's system-wide hot keys: which process holds which combination
// (key code and Carbon modifiers, compared exactly).
//
// - A combination is taken when the system or another application holds it
//   (`takeCombination`) or when any Barlo process has registered it, the
//   registering process included: every further registration fails with
//   eventHotKeyExistsErr until the holder unregisters it.
// - A reference is valid only in the process that registered it; another
//   process's, or one already unregistered, gives eventHotKeyInvalidErr.
// - Registrations belong to their process and end with it.
// - `press` is the user pressing a combination: the process that holds it
//   gets a hot-key event with its EventHotKeyID on its main loop, never
//   inside `press`. A combination held elsewhere or by no one reaches no
//   Barlo process.
class SimHotKeyRegistry {
public:
    struct Combination {
        std::uint32_t keyCode = 0;
        std::uint32_t carbonModifiers = 0;
        auto operator<=>(const Combination&) const = default;
    };

    // Knobs: the system or another application takes, or gives back, a combination.
    void takeCombination(std::uint32_t keyCode, std::uint32_t carbonModifiers);
    void releaseCombination(std::uint32_t keyCode, std::uint32_t carbonModifiers);

    // The user presses the combination.
    void press(std::uint32_t keyCode, std::uint32_t carbonModifiers);

    // For SimHotKeys, on behalf of its process.
    OSStatus registerHotKey(SimHotKeys& process, Combination combination, EventHotKeyID id, EventHotKeyRef& ref);
    OSStatus unregisterHotKey(const SimHotKeys& process, EventHotKeyRef ref);
    void unregisterAll(const SimHotKeys& process);

private:
    struct Registration {
        Combination combination;
        SimHotKeys* process = nullptr;
        EventHotKeyID id;
    };

    bool isTaken(Combination combination) const;

    std::set<Combination> takenElsewhere_;
    std::map<EventHotKeyRef, Registration> registrations_;
    EventHotKeyRef nextRef_ = 1;
};

} // namespace barlo::sim

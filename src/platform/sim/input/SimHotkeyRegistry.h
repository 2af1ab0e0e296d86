#pragma once

#include "platform/Hotkeys.h"
#include "platform/sim/SimMacOnly.h"

#include <cstdint>
#include <map>
#include <set>

namespace barlo::sim {

class SimHotkeys;

// The machine's system-wide hotkeys: which process holds which combination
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
//   gets a hotkey event with its EventHotKeyID on its main loop, never
//   inside `press`. A combination held elsewhere or by no one reaches no
//   Barlo process.
class SimHotkeyRegistry {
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

    // For SimHotkeys, on behalf of its process.
    OSStatus registerHotkey(SimHotkeys& process, Combination combination, EventHotKeyID id, EventHotKeyRef& ref);
    OSStatus unregisterHotkey(const SimHotkeys& process, EventHotKeyRef ref);
    void unregisterAll(const SimHotkeys& process);

private:
    struct Registration {
        Combination combination;
        SimHotkeys* process = nullptr;
        EventHotKeyID id;
    };

    bool isTaken(Combination combination) const;

    std::set<Combination> takenElsewhere_;
    std::map<EventHotKeyRef, Registration> registrations_;
    EventHotKeyRef nextRef_ = 1;
};

} // namespace barlo::sim

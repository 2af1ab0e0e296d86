#pragma once

#include "platform/Hotkeys.h"
#include "platform/InputEvent.h"
#include "platform/sim/SimMacOnly.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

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
// - A key down on the machine's keyboard whose key code and modifiers (shift,
//   control, option, command as Carbon bits) form a combination someone
//   holds is that press: `keyDown` presses it and tells the input road that
//   the event goes no further. Other key downs are not hotkeys.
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

    // Who holds what, for those who show it: each of Barlo's registrations
    // with its id, in registration order, then what the system or other
    // apps hold (no id).
    struct Holding {
        Combination combination;
        std::optional<EventHotKeyID> id;
    };
    std::vector<Holding> holdings() const;

    // The user presses the combination.
    void press(std::uint32_t keyCode, std::uint32_t carbonModifiers);
    // True when the event is a key down of a combination someone holds.
    bool isHotkey(const InputEvent& event) const;
    // For the input road: true when the key down was a held combination, now pressed.
    bool keyDown(const InputEvent& event);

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

    static Combination combinationOf(const InputEvent& event);
    bool isTaken(Combination combination) const;

    std::set<Combination> takenElsewhere_;
    std::map<EventHotKeyRef, Registration> registrations_;
    EventHotKeyRef nextRef_ = 1;
};

} // namespace barlo::sim

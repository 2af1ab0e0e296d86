#pragma once

#include "settings/SettingsModelLibrary.h"

#include "platform/PropertyValue.h"

#include <cstdint>
#include <optional>

namespace barlo {

// A global hotkey: the virtual key code and the key event's modifier flags
// as recorded. Only shift, control, option and command carry meaning; other
// recorded bits are kept but every reader masks them away.
struct Hotkey {
    static constexpr std::uint64_t meaningfulModifiers = 0x1E0000;

    std::uint32_t keyCode = 0;
    std::uint64_t modifiers = 0;

    std::uint64_t maskedModifiers() const { return modifiers & meaningfulModifiers; }
    // Usable only with at least one of the four modifiers.
    bool isUsable() const { return maskedModifiers() != 0; }

    // The stored form: the UTF-8 bytes of {"keyCode":46,"modifiers":1835008}.
    Bytes encoded() const;
    // Needs both members as non-negative integers, the key code within 32
    // bits; further members are ignored. Nothing for anything else.
    static std::optional<Hotkey> decode(const Bytes& bytes);

    bool operator==(const Hotkey&) const = default;
};

} // namespace barlo

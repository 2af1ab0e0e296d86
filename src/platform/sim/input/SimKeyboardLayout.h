#pragma once

#include "platform/Hotkeys.h"
#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

// The current keyboard layout: US, on an ANSI keyboard. A key translates to
// what it types without modifiers: letters in lower case, digits,
// punctuation, the space and the keypad's characters. A key that types no
// printable character (return, tab, escape, delete, arrows, function keys)
// and an unknown key code give nothing. Without a layout (a knob: an input
// source that has no Unicode layout) every key gives nothing.
class SimKeyboardLayout final : public KeyboardLayout {
public:
    std::optional<std::string> translate(std::uint16_t keyCode) const override;

    void setHasLayout(bool hasLayout) { hasLayout_ = hasLayout; }

private:
    bool hasLayout_ = true;
};

} // namespace barlo::sim

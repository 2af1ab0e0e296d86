#pragma once

#include "platform/sim/SimMacOnly.h"

#include <cstdint>

namespace barlo::sim {

enum class MenuBarAppearance { light, dark };

// The label colour of the menu bar, ARGB (not premultiplied): black on a
// light menu bar, white on a dark one, both at 85 % opacity.
constexpr std::uint32_t labelColor(MenuBarAppearance appearance) {
    return appearance == MenuBarAppearance::light ? 0xD9000000U : 0xD9FFFFFFU;
}

} // namespace barlo::sim

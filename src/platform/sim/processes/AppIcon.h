#pragma once

#include "platform/Image.h"
#include "platform/sim/SimMacOnly.h"

#include <string_view>

namespace barlo::sim {

// An application icon, `size` pixels square: a rounded square in a colour
// drawn from `seed` (a bundle identifier), so that different apps look
// different and the same app always looks the same.
PixelImage appIcon(std::string_view seed, int size = 16);

} // namespace barlo::sim

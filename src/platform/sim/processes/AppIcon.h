#pragma once

#include "platform/Image.h"
#include "platform/sim/SimMacOnly.h"

#include <string_view>

namespace barlo::sim {

// A 16 x 16 application icon: a rounded square in a colour drawn from
// `seed` (a bundle identifier), so that different apps look different and
// the same app always looks the same.
PixelImage appIcon(std::string_view seed);

} // namespace barlo::sim

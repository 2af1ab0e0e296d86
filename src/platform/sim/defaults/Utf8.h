#pragma once

#include "platform/sim/SimMacOnly.h"

#include <string>
#include <string_view>

namespace barlo::sim {

// `text` with every byte that does not begin a well-formed UTF-8 sequence
// replaced by U+FFFD; well-formed text comes back unchanged.
std::string withValidUtf8(std::string_view text);

} // namespace barlo::sim

#pragma once

#include "discovery/DiscoveryLibrary.h"

#include <string_view>

namespace barlo {

// The accessibility titles of Barlo's two dividers: the controller gives
// them, and whatever looks for the dividers through accessibility finds them by them.
inline constexpr std::string_view dividerTitle = "Barlo divider";
inline constexpr std::string_view alwaysHiddenDividerTitle = "Barlo always-hidden divider";

} // namespace barlo

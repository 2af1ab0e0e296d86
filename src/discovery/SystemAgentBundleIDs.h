#pragma once

#include "discovery/DiscoveryLibrary.h"

#include <array>
#include <string_view>

namespace barlo {

// The system's own menu bar agents: their items are never listed as items.
// "com.apple.MenuBarAgent" also owns the overflow button.
inline constexpr std::array<std::string_view, 3> systemAgentBundleIDs{
    "com.apple.controlcenter", "com.apple.MenuBarAgent", "com.apple.TextInputMenuAgent"};

// Its items, the clock last, stand at the right end of the menu bar.
inline constexpr std::string_view rightEndOwner = "com.apple.controlcenter";

} // namespace barlo

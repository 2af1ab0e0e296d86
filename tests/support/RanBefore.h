#pragma once

#include "onboarding/FirstLaunchRule.h"
#include "platform/sim/SimMac.h"

namespace barlo::testing {

// Barlo ran on `mac` before, so its next launch shows no welcome guide: for
// tests of other windows, which the guide would otherwise cover or take the
// keyboard from.
inline void markBarloRanBefore(sim::SimMac& mac) {
    PropertyDictionary defaults = mac.preferences().read(sim::SimMac::barloDomain);
    defaults.insert_or_assign(welcomeShownKey, true);
    mac.preferences().write(sim::SimMac::barloDomain, defaults);
}

} // namespace barlo::testing

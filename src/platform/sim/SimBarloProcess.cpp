#include "platform/sim/SimBarloProcess.h"

#include "platform/sim/SimMac.h"

namespace barlo::sim {

SimBarloProcess::SimBarloProcess(SimMac& mac)
    : userDefaults_(mac.preferences(), SimMac::barloDomain), globalPreferences_(mac.preferences()),
      platform_{.runLoop = mac.runLoop(),
                .background = mac.background(),
                .standardUserDefaults = userDefaults_,
                .globalPreferences = globalPreferences_,
                .loginItems = mac.loginItems(),
                .defaultCenter = defaultCenter_,
                .log = mac.log(),
                .bundle = mac.bundle()} {}

} // namespace barlo::sim

/*
 * True only when the welcome flag is unset and no calibration has been stored.
 */
#include "onboarding/FirstLaunchRule.h"

#include "hiding/CalibrationStore.h"

namespace barlo {

bool shouldShowWelcome(const UserDefaults& defaults) {
    return !defaults.boolForKey(welcomeShownKey) && !defaults.objectForKey(CalibrationStore::key);
}

} // namespace barlo

/*
 * A configured failure leaves the status unchanged; a successful register sets the configured
 * post-registration status, and a successful unregister sets notRegistered.
 */
#include "platform/sim/processes/SimLoginItems.h"

namespace barlo::sim {

Result<void> SimLoginItems::registerService() {
    if (registerFailure_) {
        return PlatformError{*registerFailure_, 1};
    }
    status_ = statusAfterRegistering_;
    return {};
}

Result<void> SimLoginItems::unregisterService() {
    if (unregisterFailure_) {
        return PlatformError{*unregisterFailure_, 1};
    }
    status_ = LoginServiceStatus::notRegistered;
    return {};
}

} // namespace barlo::sim

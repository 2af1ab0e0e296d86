/*
 * Folds the login-item service's four statuses into the three states the settings show.
 */
#pragma once

#include "settings/SettingsModelLibrary.h"

#include "platform/LoginItemService.h"

namespace barlo {

// Barlo's login item as the system reports it.
enum class LoginItemState { enabled, requiresApproval, disabled };

// notRegistered and notFound both count as disabled; the return after the switch covers a status
// outside the listed cases.
constexpr LoginItemState loginItemState(LoginServiceStatus status) {
    switch (status) {
    case LoginServiceStatus::enabled:
        return LoginItemState::enabled;
    case LoginServiceStatus::requiresApproval:
        return LoginItemState::requiresApproval;
    case LoginServiceStatus::notRegistered:
    case LoginServiceStatus::notFound:
        return LoginItemState::disabled;
    }
    return LoginItemState::disabled;
}

} // namespace barlo

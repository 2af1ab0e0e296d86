#pragma once

#include "platform/core/Result.h"

namespace barlo {

// The status of the application's main-app login service (SMAppService
// mainAppService), with the platform's raw values.
enum class LoginServiceStatus { notRegistered = 0, enabled = 1, requiresApproval = 2, notFound = 3 };

class LoginItemService {
public:
    virtual ~LoginItemService() = default;

    virtual LoginServiceStatus status() const = 0;
    virtual Result<void> registerService() = 0;
    virtual Result<void> unregisterService() = 0;
    // Opens System Settings at Login Items.
    virtual void openSystemSettingsLoginItems() = 0;
};

} // namespace barlo

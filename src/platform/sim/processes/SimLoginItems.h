#pragma once

#include "platform/LoginItemService.h"
#include "platform/sim/SimMacOnly.h"

#include <optional>
#include <string>

namespace barlo::sim {

// The system's record of Barlo as a login item, with knobs for how the
// system answers.
class SimLoginItems final : public LoginItemService {
public:
    LoginServiceStatus status() const override { return status_; }
    Result<void> registerService() override;
    Result<void> unregisterService() override;
    void openSystemSettingsLoginItems() override { ++settingsOpened_; }

    void setStatus(LoginServiceStatus status) { status_ = status; }
    // What a successful registration leads to: enabled, or waiting for the user's approval.
    void setStatusAfterRegistering(LoginServiceStatus status) { statusAfterRegistering_ = status; }
    // The next registrations (or unregistrations) fail with this description; nothing to succeed.
    void setRegisterFailure(std::optional<std::string> description) { registerFailure_ = std::move(description); }
    void setUnregisterFailure(std::optional<std::string> description) { unregisterFailure_ = std::move(description); }
    // How often the Login Items settings were opened.
    int settingsOpened() const { return settingsOpened_; }

private:
    LoginServiceStatus status_ = LoginServiceStatus::notRegistered;
    LoginServiceStatus statusAfterRegistering_ = LoginServiceStatus::enabled;
    std::optional<std::string> registerFailure_;
    std::optional<std::string> unregisterFailure_;
    int settingsOpened_ = 0;
};

} // namespace barlo::sim

#pragma once

#include "app/AppLibrary.h"

#include "platform/Application.h"
#include "platform/SystemServices.h"
#include "settings/panes/SoftwareUpdates.h"

namespace barlo {

// The wrapper of the software-update framework. Creating it starts the
// framework's updater, which then runs its own scheduled checks.
class Updater final : public SoftwareUpdates {
public:
    Updater(SoftwareUpdater& framework, Application& application);
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    // As the framework's user-driver delegate: scheduled updates may be
    // announced gently, without taking the focus.
    bool supportsGentleScheduledUpdateReminders() const { return true; }

    // The user asked: Barlo comes forward first, so that the framework's
    // windows are not hidden behind other apps.
    void checkForUpdates() override;
    bool automaticallyChecksForUpdates() const override { return controller.automaticallyChecksForUpdates(); }
    void setAutomaticallyChecksForUpdates(bool enabled) override {
        controller.setAutomaticallyChecksForUpdates(enabled);
    }

    SoftwareUpdater& controller;

private:
    Application& application_;
};

} // namespace barlo

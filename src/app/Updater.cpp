/*
 * Wraps the update framework: construction starts it with gentle reminders allowed, and a user
 * check first activates Barlo.
 */
#include "app/Updater.h"

namespace barlo {

Updater::Updater(SoftwareUpdater& framework, Application& application)
    : controller(framework), application_(application) {
    controller.start(supportsGentleScheduledUpdateReminders());
}

void Updater::checkForUpdates() {
    application_.activate();
    controller.checkForUpdates();
}

} // namespace barlo

/*
 * Answers every update check with the up-to-date alert after recording the check with the
 * framework. The alert is kept between checks: while it is visible, another check only shows it
 * again, and once it is hidden the next check builds a fresh one.
 */
#include "platform/sim/processes/SimUpdaterController.h"

namespace barlo::sim {

SimUpdaterController::SimUpdaterController(SimSoftwareUpdater& framework, WindowServer& windows,
                                           SimModalServices& modal, const BundleInfo& bundle,
                                           const Application& application)
    : framework_(framework), windows_(windows), modal_(modal), bundle_(bundle), application_(application) {}

void SimUpdaterController::checkForUpdates() {
    framework_.recordCheck();
    // A missing or hidden alert is replaced, so the new one reads the bundle's version and the app
    // icon as they are now. Replacing it destroys the old SimAlert, which unregisters it from the
    // modal services.
    if (!alert_ || !alert_->isVisible()) {
        // The short version, else the build version. For example, with no short version and build
        // "42", the text reads "Barlo 42 is currently the newest version available."
        const std::string version = bundle_.shortVersion().value_or(bundle_.buildVersion().value_or(""));
        alert_ = std::make_unique<SimAlert>(
            windows_, modal_,
            SimAlert::Content{.messageText = upToDateMessage,
                              .informativeText = "Barlo " + version + " is currently the newest version available.",
                              .button = "OK",
                              .icon = application_.applicationIconImage()});
    }
    alert_->show();
}

} // namespace barlo::sim

/*
 * Starts Barlo: builds the process, sets its delegate and accessory policy, offers the shortcut
 * actions, runs the application, then hands the process back.
 */
#include "app/BarloMain.h"

#include "app/AppDelegate.h"
#include "app/BarloShortcuts.h"

namespace barlo {

std::unique_ptr<BarloProcess> barloMain(Platform& platform) {
    Application& application = platform.application;
    auto process = std::make_unique<BarloProcess>(platform);
    application.setDelegate(&process->appDelegate());
    application.setActivationPolicy(ActivationPolicy::accessory);
    platform.shortcuts.offer(barloShortcuts(process->automation()));
    application.run();
    return process;
}

} // namespace barlo

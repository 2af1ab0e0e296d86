/*
 * Launches the three system agents in a fixed order. Because each new item enters at the left end,
 * launching Control Centre before the input agent puts Input left of Clock.
 */
#include "platform/sim/presets/SystemAgents.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/processes/AppIcon.h"

namespace barlo::sim {
namespace {

SimApplication agent(const char* bundleIdentifier, const char* name) {
    return {.bundleIdentifier = bundleIdentifier,
            .localizedName = name,
            .icon = appIcon(bundleIdentifier),
            .activationPolicy = ActivationPolicy::accessory};
}

} // namespace

void launchSystemAgents(SimMac& mac) {
    // Launched first and without items. It owns the overflow button, and its spacing sets the gap
    // right of that button.
    mac.launchApplication(agent("com.apple.MenuBarAgent", "Menu Bar Agent"));
    mac.launchApplication(agent("com.apple.controlcenter", "Control Centre"), {{.title = "Clock", .length = 70}});
    mac.launchApplication(agent("com.apple.TextInputMenuAgent", "Text Input Menu"), {{.title = "Input", .length = 24}});
}

} // namespace barlo::sim

#pragma once

#include "platform/Workspace.h"
#include "platform/core/Time.h"
#include "platform/sim/SimMacOnly.h"

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace barlo::sim {

// One running application of the machine, as it was launched. The machine
// sets `statusItemSpacing` at launch, and `pid` unless the app comes with one.
struct SimApplication {
    pid_t pid = 0;
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> localizedName;
    std::optional<PixelImage> icon;
    ActivationPolicy activationPolicy = ActivationPolicy::regular;
    // What one accessibility request answered by this app costs, unless it
    // is unresponsive and never answers.
    Duration accessibilityLatency = std::chrono::milliseconds(1);
    bool unresponsive = false;
    // The gap left of each of its status items: "NSStatusItemSpacing" as
    // the app read it at its launch.
    double statusItemSpacing = 16;
    // Its menus, left to right, shown while it is frontmost; the first is
    // the app's own menu.
    std::vector<std::string> menuTitles;

    RunningApplication runningApplication() const {
        return {pid, bundleIdentifier, localizedName, icon ? std::optional<PlatformImage>(*icon) : std::nullopt,
                activationPolicy};
    }
};

} // namespace barlo::sim

/*
 * Builds the bare machine: one screen without a notch, the system agents, and one frontmost editor
 * app with menus but no status items.
 */
#include "platform/sim/presets/BarePreset.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/presets/SystemAgents.h"
#include "platform/sim/processes/AppIcon.h"

namespace barlo::sim {

void installBarePreset(SimMac& mac) {
    // The screen is connected first, so the status area has a screen to lay out on once items
    // arrive.
    mac.screens().connect({1512, 982});
    launchSystemAgents(mac);
    const char* editor = "com.example.foxglove";
    const pid_t frontmost =
        mac.launchApplication({.bundleIdentifier = editor,
                               .localizedName = "Foxglove Text Editor",
                               .icon = appIcon(editor),
                               .menuTitles = {"Foxglove Text Editor", "File", "Edit", "View", "Window", "Help"}});
    // Activating the editor makes its menu titles decide L.
    mac.applications().activate(frontmost);
}

} // namespace barlo::sim

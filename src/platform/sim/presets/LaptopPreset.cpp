/*
 * Builds the laptop machine: a notched screen, the system agents, a frontmost app with menus, and
 * accessory apps whose status items vary in width, latency, responsiveness and visibility. It also
 * seeds a remembered place for Barlo's divider.
 */
#include "platform/sim/presets/LaptopPreset.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/presets/SystemAgents.h"
#include "platform/sim/processes/AppIcon.h"

#include <chrono>

namespace barlo::sim {
namespace {

using std::chrono::milliseconds;

// Accessory apps with a 1 ms accessibility latency unless given another.
SimApplication app(const char* bundleIdentifier, const char* name, Duration latency = milliseconds(1)) {
    return {.bundleIdentifier = bundleIdentifier,
            .localizedName = name,
            .icon = appIcon(bundleIdentifier),
            .activationPolicy = ActivationPolicy::accessory,
            .accessibilityLatency = latency};
}

// Items are shown and not narrowable by default.
StatusAreaEntry item(const char* title, double length) { return {.title = title, .length = length}; }

} // namespace

void installLaptopPreset(SimMac& mac) {
    // The notch starts at x 662 and is 188 wide, so its right edge at 850 lies past the menus' end
    // + 8 and becomes L.
    mac.screens().connect({1512, 982}, std::nullopt, SimScreens::Notch{662, 188});
    launchSystemAgents(mac);

    const pid_t inkwell =
        mac.launchApplication({.bundleIdentifier = "com.example.inkwell",
                               .localizedName = "Inkwell",
                               .icon = appIcon("com.example.inkwell"),
                               .menuTitles = {"Inkwell", "File", "Edit", "Format", "View", "Window", "Help"}});
    // Activated before any items are added, so Inkwell's menus or the notch bound the layout from
    // the start.
    mac.applications().activate(inkwell);

    // Each app's items enter left of everything launched before.
    mac.launchApplication(app("com.example.weather", "Weather Glass", milliseconds(5)), {item("Weather", 44)});
    mac.launchApplication(app("com.example.tunnel", "Tunnel VPN"), {item("Tunnel", 22)});
    mac.launchApplication(app("com.example.notes", "Notes"), {item("Notes", 22)});
    mac.launchApplication(app("com.example.sync", "Sync", milliseconds(30)), {item("Sync", 22)});
    mac.launchApplication(app("com.example.timer", "Pomodoro Timer"), {item("Timer", 60)});
    mac.launchApplication(app("com.example.nowplaying", "Now Playing", milliseconds(80)), {item("Now Playing", 150)});
    mac.launchApplication(app("com.example.clouddrive", "Cloud Drive", milliseconds(150)), {item("Cloud Drive", 22)});
    mac.launchApplication(app("com.example.clipboard", "Clipboard History"), {item("Clipboard", 22)});
    SimApplication mail = app("com.example.mailcheck", "Mail Check");
    // This app never answers accessibility queries.
    mail.unresponsive = true;
    mac.launchApplication(std::move(mail), {item("Mail Check", 30)});
    mac.launchApplication(app("com.example.translate", "Translate", milliseconds(400)), {item("Translate", 22)});
    // The untitled item is added after "CPU", so it enters left of it.
    mac.launchApplication(app("com.example.stats", "Stats", milliseconds(20)), {item("CPU", 36), item("", 36)});
    StatusAreaEntry focus = item("Focus", 22);
    // Hidden, it keeps its place at the left end but gets no frame.
    focus.shown = false;
    mac.launchApplication(app("com.example.focus", "Focus"), {focus});

    // When Barlo adds an item with this owner and autosave name, it goes just left of Tunnel. If
    // Tunnel is gone, it goes left of Weather, and to the right end when neither is present.
    mac.menuBar().statusArea().rememberPlace({SimMac::barloDomain, "com.quillfen.Barlo.separator"},
                                             {{"com.example.tunnel", "Tunnel"}, {"com.example.weather", "Weather"}});
}

} // namespace barlo::sim

#pragma once

#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

class SimMac;

// Launches the system's menu bar agents, in this order:
// - "com.apple.MenuBarAgent", owner of the overflow button, with no items;
// - "com.apple.controlcenter" with its clock, "Clock", 70 points wide;
// - "com.apple.TextInputMenuAgent" with the input menu, "Input", 24 wide.
// So the status area ends, left to right, with [Input] [Clock].
void launchSystemAgents(SimMac& mac);

} // namespace barlo::sim

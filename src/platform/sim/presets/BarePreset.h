#pragma once

#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

class SimMac;

// The bare machine: one 1512 x 982 screen without a notch; the frontmost
// app, "Foxglove Text Editor", with the menus "Foxglove Text Editor",
// "File", "Edit", "View", "Window" and "Help"; the system agents with their
// two items at the right end (see SystemAgents); nothing else.
//
// Worked example. The menus end at 400 (see MenuTitleLayout), so L = 408;
// R = 1504. The clock stands at [1434, 1504], the input menu at
// [1394, 1418]. Barlo's divider enters at the left end: its right edge is at
// 1504 - 70 - 16 - 24 - 16 = 1378, with 970 points of room, so a length of
// 483 stands at [895, 1378] and a length of 1,000 is narrowed to
// [408, 1378]. In pictures (see MenuBarPicture):
//
//   Foxglove Text Editor File Edit View Window Help | [Barlo divider] [Input] [Clock]
//   Foxglove Text Editor File Edit View Window Help | [Barlo divider]~ [Input] [Clock]
void installBarePreset(SimMac& mac);

} // namespace barlo::sim

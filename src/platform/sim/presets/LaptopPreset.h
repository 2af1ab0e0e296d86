#pragma once

#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

class SimMac;

// The default machine: a 1512 x 982 laptop screen with a notch over
// x 662 ... 850; the system agents (see SystemAgents); twelve fictional
// apps with status items; and the frontmost app, "Inkwell", whose menus
// "Inkwell", "File", "Edit", "Format", "View", "Window", "Help" end at 367.
// Barlo's divider ("com.quillfen.Barlo.separator") has a remembered place:
// just left of Tunnel's item.
//
// The order, left to right, with widths (and each app's accessibility cost):
// Focus 22, not shown (1 ms); Stats, untitled 36 and "CPU" 36 (20 ms);
// Translate 22 (400 ms, past a 0.25 s timeout); "Mail Check" 30
// (unresponsive); Clipboard 22; "Cloud Drive" 22 (150 ms); "Now Playing" 150
// (80 ms); Timer 60; Sync 22 (30 ms); Notes 22; [Barlo's divider]; Tunnel 22;
// Weather 44 (5 ms); Input 24; Clock 70. Unlisted costs are 1 ms.
//
// Worked example. L = 850 (the notch's right edge lies right of the menus'
// end + 8), R = 1504. Clock [1434, 1504], Input [1394, 1418], Weather
// [1334, 1378], Tunnel [1296, 1318]: the divider's right edge is at 1280.
// With the divider at 22 points, the items left of it reach Clipboard, which
// would stand at [864, 886]: right of L, but left of L + 16 + 16 = 882, the
// boundary once the overflow button takes [850, 866]. So Clipboard and
// everything left of it overflow, and Cloud Drive, at [902, 924], is the
// leftmost item shown:
//
//   Inkwell File Edit Format View Window Help | « [Cloud Drive] [Now Playing] [Timer] [Sync] [Notes]
//     [Barlo divider] [Tunnel] [Weather] [Input] [Clock]
//     | overflow: [(Stats)] [CPU] [Translate] [Mail Check] [Clipboard]
//
// Collapsed, the divider has 1280 - 882 = 398 points of room: 483 is
// narrowed to [882, 1280]; 362 stands at [918, 1280] and leaves 20 points,
// too few for Notes, so every item left of the divider overflows:
//
//   Inkwell File Edit Format View Window Help | « [Barlo divider] [Tunnel] [Weather] [Input] [Clock]
//     | overflow: [(Stats)] [CPU] [Translate] [Mail Check] [Clipboard] [Cloud Drive] [Now Playing] [Timer]
//       [Sync] [Notes]
void installLaptopPreset(SimMac& mac);

} // namespace barlo::sim

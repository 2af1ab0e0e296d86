#pragma once

#include "platform/sim/SimMacOnly.h"
#include "platform/sim/menubar/SimMenuBar.h"

#include <string>

namespace barlo::sim {

// The menu bar as one line of text, for tests and debugging:
//
//   Inkwell File Edit | « [Sync] [Barlo divider]~ [Input] [Clock] | overflow: [Mail] [(Stats)] | off: [Wide]
//
// - First the frontmost app's menu titles, left to right.
// - Then what stands in the status area, left to right: `[title]` for an
//   item, `[title]~` for a narrowed one, `«` for the overflow button and
//   `[title]^` for an overflowed item shown by the expanded overflow.
// - Then, in order, the items the closed overflow holds, after "overflow:",
//   and the items off the bar, after "off:".
// - An untitled item shows its app's name in parentheses.
// - Empty parts are left out; without a screen the picture is "no screen".
std::string describeMenuBar(const SimMenuBar& menuBar);

} // namespace barlo::sim

#pragma once

#include "triggers/TriggersLibrary.h"

#include "platform/Geometry.h"
#include "platform/Screens.h"

#include <optional>
#include <vector>

namespace barlo {

// The screen under the pointer (screen space): the first whose frame holds
// it, else the first whose top edge it is on. The pointer on a screen's
// topmost row reports y = maxY, just outside the half-open frame, yet it is
// on that screen.
std::optional<ScreenInfo> screenUnderPointer(Point location, const std::vector<ScreenInfo>& screens);

// Whether the pointer is in the menu bar strip (the top `thickness` points)
// of the screen under it, the topmost row included.
bool isInMenuBarStrip(Point location, const std::vector<ScreenInfo>& screens, double thickness);

} // namespace barlo

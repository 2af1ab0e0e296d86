#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/Screens.h"

#include <string>
#include <vector>

namespace barlo {

// One text per screen arrangement: each screen as width "x" height "@"
// origin x (integer parts), joined with "|", e.g. "1512x982@0|2560x1440@1512".
std::string displayKey(const std::vector<ScreenInfo>& screens);

} // namespace barlo

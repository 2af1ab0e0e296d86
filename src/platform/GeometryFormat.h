#pragma once

#include "platform/Geometry.h"

#include <string>

namespace barlo {

// A rectangle as NSStringFromRect writes it, "{{x, y}, {width, height}}",
// each number with up to 17 significant digits, independently of the locale.
std::string stringFromRect(const Rect& rect);

} // namespace barlo

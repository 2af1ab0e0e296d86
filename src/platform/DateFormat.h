#pragma once

#include "platform/core/Time.h"

#include <string>

namespace barlo {

// A date as the platform describes a date value: UTC, to the second,
// "2025-06-01 09:30:00 +0000".
std::string dateDescription(WallInstant instant);

} // namespace barlo

#pragma once

#include "platform/UnifiedLog.h"

#include <string>
#include <string_view>
#include <vector>

namespace barlo {

// Renders an os_log format string with its arguments, independently of the
// locale: %s and %{public}s take text, %f and %{public}f a number with six
// decimals, %d, %ld and their public forms an integer (a floating-point
// argument truncates toward zero), %% a percent sign. A privacy annotation
// other than public renders as "<private>", as the system log shows it. A
// placeholder without an argument renders as "(null)"; extra arguments are ignored.
std::string renderLogFormat(std::string_view format, const std::vector<LogArgument>& arguments);

} // namespace barlo

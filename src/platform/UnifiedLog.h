#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace barlo {

enum class LogLevel { debug, info, notice, error, fault };

// One argument of a log line: text, a floating-point number or an integer.
using LogArgument = std::variant<std::string, double, std::int64_t>;

// The system log (os_log) and the plain NSLog channel. Lines are given as a
// format string with os_log placeholders (%{public}s, %{public}f,
// %{public}ld, %ld, %d) and their arguments; the log renders them as C would
// in the C locale.
class UnifiedLog {
public:
    virtual ~UnifiedLog() = default;

    virtual void log(std::string_view subsystem, std::string_view category, LogLevel level, std::string_view format,
                     const std::vector<LogArgument>& arguments) = 0;
    // NSLog: one finished line, no subsystem or category.
    virtual void nslog(std::string_view message) = 0;
};

} // namespace barlo

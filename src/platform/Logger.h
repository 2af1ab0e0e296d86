/*
 * Wraps UnifiedLog with a fixed subsystem and one category, converting each typed argument to a
 * LogArgument so callers can pass plain values to info and error.
 */
#pragma once

#include "platform/UnifiedLog.h"

#include <concepts>
#include <string>
#include <string_view>

namespace barlo {

// Writes the program's lines to one category of Barlo's subsystem.
class Logger {
public:
    static constexpr const char* subsystem = "com.quillfen.Barlo";

    Logger(UnifiedLog& log, std::string category) : log_(log), category_(std::move(category)) {}

    template <class... Arguments>
    void info(std::string_view format, const Arguments&... arguments) const {
        log_.log(subsystem, category_, LogLevel::info, format, {argument(arguments)...});
    }
    template <class... Arguments>
    void error(std::string_view format, const Arguments&... arguments) const {
        log_.log(subsystem, category_, LogLevel::error, format, {argument(arguments)...});
    }

private:
    // bool is tested before std::integral because bool counts as integral; it logs as 1 or 0. Any
    // other type must construct a std::string.
    template <class T>
    static LogArgument argument(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            return std::int64_t{value ? 1 : 0};
        } else if constexpr (std::integral<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::floating_point<T>) {
            return static_cast<double>(value);
        } else {
            return std::string(value);
        }
    }

    // This is a reference, so the log must outlive the logger.
    UnifiedLog& log_;
    std::string category_;
};

} // namespace barlo

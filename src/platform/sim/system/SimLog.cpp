/*
 * Gathers entries from the system-log and NSLog channels into one ordered list. Each entry is
 * stamped with the loop's wall time, optionally echoed to stderr, then announced through
 * `appended`. `logLine` and `logLevelName` format entries for readers.
 */
#include "platform/sim/system/SimLog.h"

#include "platform/LogFormat.h"

#include <cstdio>

namespace barlo::sim {

// The notice level is named "default", the name the system log uses for it.
const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::debug:
        return "debug";
    case LogLevel::info:
        return "info";
    case LogLevel::notice:
        return "default";
    case LogLevel::error:
        return "error";
    case LogLevel::fault:
        return "fault";
    }
    // Reached only for a value outside the listed enumerators.
    return "default";
}

void SimLog::log(std::string_view subsystem, std::string_view category, LogLevel level, std::string_view format,
                 const std::vector<LogArgument>& arguments) {
    // The format is rendered now, so each entry stores final text rather than a format and its
    // arguments.
    append({loop_.wallNow(), std::string(subsystem), std::string(category), level, renderLogFormat(format, arguments),
            false});
}

// The subsystem is left out here but kept in the stderr echo. For example, category "menubar" at
// level error gives "menubar error: text".
std::string logLine(const LogEntry& entry) {
    return (entry.viaNSLog ? std::string("NSLog") : entry.category + " " + logLevelName(entry.level)) + ": " +
           entry.text;
}

void SimLog::nslog(std::string_view message) {
    // NSLog entries have no subsystem or category and are filed at notice level.
    append({loop_.wallNow(), {}, {}, LogLevel::notice, std::string(message), true});
}

void SimLog::append(LogEntry entry) {
    // Echo lines look like "[subsystem:category] level: text", or "NSLog: text".
    if (echo_) {
        if (entry.viaNSLog) {
            std::fprintf(stderr, "NSLog: %s\n", entry.text.c_str());
        } else {
            std::fprintf(stderr, "[%s:%s] %s: %s\n", entry.subsystem.c_str(), entry.category.c_str(),
                         logLevelName(entry.level), entry.text.c_str());
        }
    }
    entries_.push_back(std::move(entry));
    // Emitted after the push, so listeners already find the new entry in `entries()`.
    appended_.emit();
}

} // namespace barlo::sim

#pragma once

#include "platform/UnifiedLog.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"

#include <cstddef>
#include <string>
#include <vector>

namespace barlo::sim {

struct LogEntry {
    WallInstant time;
    std::string subsystem;
    std::string category;
    LogLevel level = LogLevel::info;
    std::string text;
    // Written through the plain NSLog channel rather than the system log.
    bool viaNSLog = false;
};

const char* logLevelName(LogLevel level);
// One entry on one line: "menubar info: text", or "NSLog: text".
std::string logLine(const LogEntry& entry);

// The machine's log: every entry of every process, kept in order, with its
// text rendered as the system log renders it.
class SimLog final : public UnifiedLog {
public:
    explicit SimLog(const RunLoop& loop) : loop_(loop) {}

    void log(std::string_view subsystem, std::string_view category, LogLevel level, std::string_view format,
             const std::vector<LogArgument>& arguments) override;
    void nslog(std::string_view message) override;

    const std::vector<LogEntry>& entries() const { return entries_; }
    // Each entry is also written to stderr as one line.
    void setEchoToStderr(bool echo) { echo_ = echo; }
    // Emitted after each entry is added.
    const Signal<>& appended() const { return appended_; }

private:
    void append(LogEntry entry);

    const RunLoop& loop_;
    std::vector<LogEntry> entries_;
    bool echo_ = false;
    Signal<> appended_;
};

} // namespace barlo::sim

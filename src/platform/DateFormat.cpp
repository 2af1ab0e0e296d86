/*
 * Formats an instant as a UTC calendar date and time to the second, splitting it into whole days
 * and time of day with chrono calendar types before printing.
 */
#include "platform/DateFormat.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace barlo {

std::string dateDescription(WallInstant instant) {
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(instant);
    // Flooring rather than truncating keeps instants before the epoch correct: half a second
    // before midnight becomes 23:59:59 of the day before.
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss time{seconds - day};
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02u-%02u %02ld:%02ld:%02ld +0000", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return buffer.data();
}

} // namespace barlo

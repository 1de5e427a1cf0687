/*
 * Turns Unix times into UTC text, and lengths of time into hours and minutes.
 */
#include "server/calendar.h"

#include <array>
#include <ctime>

#include "platform/string_tools.h"

namespace quorvale::server {

std::string utcText(std::int64_t unix_time, const char* format) {
    const std::time_t time = unix_time;
    std::tm calendar{};
    gmtime_r(&time, &calendar);
    std::array<char, 64> text{};
    // strftime returns 0 when the text doesn't fit, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), format, &calendar)};
}

std::string hoursAndMinutesText(std::int64_t seconds) {
    // 3725 s leaves 125 s past the hour, so "1 h 2 min".
    const std::string minutes = platform::concat(seconds % kHour / kMinute, " min");
    return seconds < kHour ? minutes : platform::concat(seconds / kHour, " h ", minutes);
}

}  // namespace quorvale::server

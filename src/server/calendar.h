#pragma once

#include <cstdint>
#include <string>

// The world's dates and terms are whole seconds, since they are stored as Unix times.
namespace quorvale::server {

inline constexpr std::int64_t kMinute = 60;
inline constexpr std::int64_t kHour = 60 * kMinute;
inline constexpr std::int64_t kDay = 24 * kHour;
inline constexpr std::int64_t kWeek = 7 * kDay;

// `format` is that of strftime.
std::string utcText(std::int64_t unix_time, const char* format);
// "59 min", "1 h 0 min". What is left over of a minute is dropped.
std::string hoursAndMinutesText(std::int64_t seconds);

}  // namespace quorvale::server

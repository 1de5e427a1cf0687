#include "platform/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace quorvale::platform {
namespace {

constexpr std::size_t kLongestLine = 400;

std::atomic<LogLevel> least_level = LogLevel::kWarning;

}  // namespace

void setLogLevel(LogLevel level) {
    least_level = level;
}

void logLine(LogLevel level, std::string_view line) {
    if (level < least_level) return;
    std::string shown = firstCharacters(line, kLongestLine);
    std::replace_if(
        shown.begin(), shown.end(), [](unsigned char c) { return c < ' '; }, '?');
    std::fprintf(stderr, "quorvale: %s\n", shown.c_str());
}

}  // namespace quorvale::platform

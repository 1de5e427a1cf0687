/*
 * Writes one line of bounded length to standard error per call.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace quorvale::platform {
namespace {

constexpr std::size_t kLongestLine = 400;

}  // namespace

void logLine(LogLevel level, std::string_view line) {
    // Read once, when the first line is logged, so a later change of the environment has no
    // effect.
    static const bool kVerbose = std::getenv("QUORVALE_VERBOSE") != nullptr;
    if (level == LogLevel::kDetail && !kVerbose) return;
    std::string shown = firstCharacters(line, kLongestLine);
    // Taken as unsigned, bytes above 127 in UTF-8 text aren't mistaken for control characters.
    std::replace_if(
        shown.begin(), shown.end(), [](unsigned char c) { return c < ' '; }, '?');
    std::fprintf(stderr, "quorvale: %s\n", shown.c_str());
}

}  // namespace quorvale::platform

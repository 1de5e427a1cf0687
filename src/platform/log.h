#pragma once

#include <string_view>

#include "platform/string_tools.h"

// Lines for whoever runs the program, on standard error. Never log a token or a key.
namespace quorvale::platform {

enum class LogLevel { kDetail, kWarning };

// Details are dropped unless QUORVALE_VERBOSE is set in the environment.
// Control characters are replaced and the length is bounded, since lines quote what peers sent.
void logLine(LogLevel level, std::string_view line);

template <typename... Pieces>
void logDetail(const Pieces&... pieces) {
    logLine(LogLevel::kDetail, concat(pieces...));
}

template <typename... Pieces>
void logWarning(const Pieces&... pieces) {
    logLine(LogLevel::kWarning, concat(pieces...));
}

}  // namespace quorvale::platform

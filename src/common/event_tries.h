#pragma once

#include <cstdint>

namespace quorvale {

// How often a player may try a code in one event, unless tries are unlimited.
inline constexpr std::int64_t kEventTries = 5;

}  // namespace quorvale

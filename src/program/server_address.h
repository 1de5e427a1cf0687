#pragma once

#include <cstdint>
#include <string_view>

#include "program/places.h"

namespace quorvale {

// Where the server of a world on this machine listens, unless it is told otherwise.
inline constexpr std::string_view kLoopback = "127.0.0.1";
inline constexpr std::uint16_t kDefaultPort = 7350;

// The port of the "server" section of the settings file, over the default. The section's other settings are the
// server's to read.
platform::Result<std::uint16_t> loadServerPort(const Places& places);

}  // namespace quorvale

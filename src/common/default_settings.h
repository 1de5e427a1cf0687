#pragma once

#include <string_view>

// The defaults of the settings on which a game and its server must agree.
namespace quorvale::defaults {

inline constexpr std::string_view kCloudApiKey = "Qvle7Hd2mXq9TzB4nKw6RfJ1sLp8YcV3gAe5U0o";
inline constexpr std::string_view kVideoLinkPrefix = "https://youtu.be";
inline constexpr std::string_view kVoiceDeveloperKey = "7c0d2b9a51f3e6a4b8c2d0f1-9e4a7b3c5d1f";

}  // namespace quorvale::defaults

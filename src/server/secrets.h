#pragma once

#include <string>
#include <string_view>

namespace quorvale::server {

// 256 bits from the system's own randomness, never from the world's seed, as hexadecimal digits.
std::string newSecret();
// SHA-256, as hexadecimal digits.
std::string digestOf(std::string_view text);

}  // namespace quorvale::server

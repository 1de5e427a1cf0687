#pragma once

#include <string>
#include <string_view>

namespace quorvale::platform {

// The text that the HTML shows, with "\n" between its lines.
std::string plainTextOf(std::string_view html);

}  // namespace quorvale::platform

#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The files under assets/, which are compiled into the program. Paths are relative to that folder.
namespace quorvale::platform {

std::optional<std::string_view> asset(std::string_view path);
// In alphabetical order.
std::vector<std::string_view> assetsStartingWith(std::string_view prefix);

}  // namespace quorvale::platform

#pragma once

#include <optional>
#include <string_view>

namespace quorvale::server {

// A file under assets/ that only the server carries: world.json, and the pages under web/.
std::optional<std::string_view> ownAsset(std::string_view path);

}  // namespace quorvale::server

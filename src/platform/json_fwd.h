#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quorvale::platform {

using Json = nlohmann::json;

}  // namespace quorvale::platform

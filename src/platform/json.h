#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json_fwd.h"

// Reading JSON that came from outside: nothing here throws, and a field of the wrong type counts as absent.
namespace quorvale::platform {

// Nothing if the text is not JSON or is nested too deeply.
std::optional<Json> parseJson(std::string_view text);
// Bytes that are not UTF-8 are written as U+FFFD.
std::string writeJson(const Json& value);

// Null if `object` is no object or has no such field.
const Json& field(const Json& object, std::string_view key);
std::optional<std::string> textField(const Json& object, std::string_view key);
std::optional<std::int64_t> integerField(const Json& object, std::string_view key);
std::optional<double> numberField(const Json& object, std::string_view key);
std::optional<bool> boolField(const Json& object, std::string_view key);
// The texts of an array field, without its other elements.
std::vector<std::string> textsField(const Json& object, std::string_view key);

}  // namespace quorvale::platform

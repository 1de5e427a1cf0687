#pragma once

#include <string_view>

namespace quorvale {

// One is used up by each new name, which keeps to ColouredName's lengths and characters.
inline constexpr std::string_view kRenameItem = "rename";
inline constexpr std::string_view kNameTooShort = "The name should have more than 3 letters!";

}  // namespace quorvale

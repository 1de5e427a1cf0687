#pragma once

#include <string_view>

#include "common/widgets/theme.h"
#include "platform/text/input_field.h"

namespace quorvale {

using platform::InputField;

inline constexpr std::string_view kDigits = "0123456789";

// Adds a paper box to type in, which lights up while it has the focus. The hint is also its name.
// The field's parent is the box: move or hide that.
InputField& addField(Node& parent, Rect rect, std::string_view hint);

// A field for a whole number.
InputField& addAmountField(Node& parent, Rect rect, std::string_view hint);

}  // namespace quorvale

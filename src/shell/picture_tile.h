#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/widgets/theme.h"

namespace quorvale {

// A drawing that takes an item's palette, in two colours of our choice.
Art paintedIn(std::string name, Color color, Color trim);

// A menu's button: a picture over a caption.
void addPictureTile(Node& parent, Rect rect, Art picture, std::string_view caption, std::function<void()> action);

}  // namespace quorvale

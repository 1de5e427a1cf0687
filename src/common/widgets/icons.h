#pragma once

#include <string_view>

#include "common/widgets/theme.h"

namespace quorvale {

// A one-colour symbol by its name in assets/art/icons.
inline Art icon(std::string_view name, Color color = theme::kInk) {
    return {"icons/" + std::string(name), {color}};
}

// The mark of a currency: sun for coins, mint for green cash, rare for premium cash, coral for casino tokens.
inline Art coinArt(Color color = theme::kSun) {
    return icon("coin", color);
}

}  // namespace quorvale

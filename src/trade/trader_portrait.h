#pragma once

#include <string>

#include "common/outfit.h"
#include "common/widgets/theme.h"

namespace quorvale {

// The other side of an offer trade.
struct Trader {
    std::string name;  // HTML.
    Outfit outfit;
};

// A trader's figure on a patch of sky and grass, above their name.
class TraderPortrait : public Node {
public:
    TraderPortrait(Stage& stage, Rect rect, const Trader& trader);
};

}  // namespace quorvale

#pragma once

#include <string_view>

#include "common/ids.h"
#include "common/widgets/theme.h"

namespace quorvale {

// The item that a trade is about, with a caption beside it and its name below.
class OfferedItemCard : public Node {
public:
    OfferedItemCard(Stage& stage, Rect rect, std::string_view caption, const ItemCode& item);
};

}  // namespace quorvale

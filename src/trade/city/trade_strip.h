#pragma once

#include "common/item_lists.h"
#include "common/widgets/theme.h"

namespace quorvale {

// One side's items in a city trade. A row that is too wide slides while the pointer is beyond either of its ends.
class TradeStrip : public Node {
public:
    static constexpr Size kSize{390, 58};

    // The pointer counts while its y, in the strip's own coordinates, is between these two.
    TradeStrip(Stage& stage, double from_y, double to_y);

    void render(const ItemCounts& side);

private:
    void step();
    void scrollTo(double row_x);

    double from_y_;
    double to_y_;
    Node& row_;
    TextField& empty_note_;
    Node& left_mark_;
    Node& right_mark_;
    double overflow_ = 0;
    Owner stepping_;
};

}  // namespace quorvale

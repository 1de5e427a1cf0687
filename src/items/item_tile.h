#pragma once

#include <cstdint>

#include "common/widgets/item_icon.h"

namespace quorvale {

// An item with its count, centred on its origin, that tilts under the pointer. Whoever holds it may listen to `tapped`.
class ItemTile : public Node {
public:
    static constexpr double kNaturalSide = 46;

    ItemTile(Stage& stage, ItemCode code, std::int64_t amount = 1, double side = kNaturalSide);

    const ItemCode& code() const { return code_; }
    std::int64_t amount() const { return amount_; }
    // Unlike the first amount, 0 shows as nothing.
    void setAmount(std::int64_t amount);

private:
    void tiltTo(double degrees);

    ItemCode code_;
    std::int64_t amount_;
    ItemIcon& icon_;
};

}  // namespace quorvale

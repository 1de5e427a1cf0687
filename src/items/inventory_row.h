#pragma once

#include "common/ids.h"
#include "common/widgets/theme.h"

namespace quorvale {

// One item of the inventory, with a button to put it on or take it off. Its name is the item's code.
class InventoryRow : public Node {
public:
    static constexpr double kHeight = 60;

    InventoryRow(Stage& stage, double width, const ItemCode& code, bool worn);

    // The button was tapped, and the row waits from now on.
    Signal<> toggled;
};

}  // namespace quorvale

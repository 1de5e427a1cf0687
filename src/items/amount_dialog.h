#pragma once

#include <string>
#include <string_view>

#include "common/ids.h"
#include "common/widgets/field.h"
#include "common/widgets/window.h"

namespace quorvale {

// Asks how many of an item. Cancel closes it; what Add does, closing included, is up to whoever opened it.
class AmountDialog : public Window {
public:
    AmountDialog(Stage& stage, std::string_view caption, const ItemCode& item, std::string_view first_amount = "");

    // With the digits that the field holds, which may be none, or more than an integer holds.
    Signal<const std::string&> added;

private:
    void onAddTap();

    InputField& amount_;
};

}  // namespace quorvale

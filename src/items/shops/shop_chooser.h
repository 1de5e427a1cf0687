#pragma once

#include "shell/app_root.h"

namespace quorvale {

// Leads to the coin shop, the trade-cash shop and the limited offer.
class ShopChooser : public Window {
public:
    explicit ShopChooser(AppRoot& hub);
};

}  // namespace quorvale

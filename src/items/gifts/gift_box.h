#pragma once

#include "shell/app_root.h"

namespace quorvale {

// The daily gift: green cash or items. There is no way out but to choose.
class GiftBox : public Window {
public:
    explicit GiftBox(AppRoot& hub);
};

}  // namespace quorvale

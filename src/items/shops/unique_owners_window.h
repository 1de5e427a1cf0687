#pragma once

#include <map>

#include "shell/app_root.h"

namespace quorvale {

// The limited editions, with their values and their owners.
class UniqueOwnersWindow : public Window {
public:
    explicit UniqueOwnersWindow(AppRoot& hub);

private:
    std::map<ItemCode, TextField*> owners_;
};

}  // namespace quorvale

#pragma once

#include "shell/app_root.h"

namespace quorvale {

// Asks where the player wants to meet others. Either way leads through the rules.
class LobbyMarketChooser : public Window {
public:
    explicit LobbyMarketChooser(AppRoot& hub);
};

}  // namespace quorvale

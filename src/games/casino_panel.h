#pragma once

#include "shell/app_root.h"

namespace quorvale {

// The player's two casino balances, and the way to the slot machine.
class CasinoPanel : public Window {
public:
    explicit CasinoPanel(AppRoot& hub);
};

}  // namespace quorvale

#pragma once

#include "shell/app_root.h"

namespace quorvale {

// Tells the player that somebody has sent them coins.
class LovePopup : public Window {
public:
    explicit LovePopup(AppRoot& hub);

    void close() override;
};

}  // namespace quorvale

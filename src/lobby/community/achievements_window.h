#pragma once

#include "shell/app_root.h"

namespace quorvale {

// Every achievement, with a mark on those that the player's record lists.
class AchievementsWindow : public Window {
public:
    explicit AchievementsWindow(AppRoot& hub);

    void close() override;
};

}  // namespace quorvale

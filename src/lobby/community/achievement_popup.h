#pragma once

#include <string_view>

#include "common/achievements.h"
#include "shell/app_root.h"

namespace quorvale {

// Slides in over the top edge when the game notices an achievement.
class AchievementPopup : public Node {
public:
    explicit AchievementPopup(AppRoot& hub);

    // Does nothing for one that the player's record lists already, or that doesn't exist.
    void addAchievement(std::string_view id);

private:
    void showNewAchievement(const Achievement& achievement);
    void slideOut();

    AppRoot& hub_;
    Owner pending_hide_;
};

}  // namespace quorvale

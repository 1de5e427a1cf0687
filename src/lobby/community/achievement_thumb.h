#pragma once

#include "common/achievements.h"
#include "shell/app_root.h"

namespace quorvale {

// Adds an achievement's picture. Showing one is what reports it to the server, which grants it if it is true.
Sprite& addAchievementThumb(AppRoot& hub, Node& parent, Rect square, const Achievement& achievement);

// Adds the coins and the experience that it brings, in one line from `corner`.
void addAchievementReward(Node& parent, Point corner, const Achievement& achievement);

bool hasEarned(const AppRoot& hub, const Achievement& achievement);

}  // namespace quorvale

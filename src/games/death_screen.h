#pragma once

#include "games/course.h"
#include "shell/app_root.h"

namespace quorvale::falling {

// The end of a single-player run. It drops in once the burst has been seen, and reports the total as it does.
class DeathScreen : public Window {
public:
    DeathScreen(AppRoot& hub, const CourseState& run);

    Signal<> back_tapped;
    // The screen then removes itself.
    Signal<> again_tapped;
};

// Announces a new best score, whether or not a game is open.
class HighscorePopup : public Window {
public:
    HighscorePopup(Stage& stage, std::int32_t score);
};

}  // namespace quorvale::falling

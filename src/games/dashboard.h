#pragma once

#include <array>

#include "common/widgets/theme.h"
#include "games/course.h"

namespace quorvale::falling {

// The counters and the slow-motion meter, and the adrenaline overlay.
class Dashboard : public Node {
public:
    explicit Dashboard(Stage& stage);

    void showCounters(const CourseState& state);
    void showPowerUps(const CourseState& state);

private:
    TextField& addCounter(std::size_t place, const char* name, Art mark);

    Node& adrenaline_overlay_;
    TextField& score_;
    TextField& coins_;
    TextField& bonus_;
    Box& slow_motion_meter_;
    Box& slow_motion_bar_;
};

// How to play, until the first jump.
class Tutorial : public Node {
public:
    explicit Tutorial(Stage& stage);

    void fadeOut();
};

// Says who is out of the duel.
class SpectatorLabel : public Node {
public:
    SpectatorLabel(Stage& stage, std::string_view name);
};

}  // namespace quorvale::falling

#pragma once

#include "common/widgets/theme.h"
#include "games/course.h"

namespace quorvale::falling {

// Draws all that a course holds but the figures, straight from its state, which must outlive it.
class CourseView : public Node {
public:
    CourseView(Stage& stage, const CourseState& state) : Node(stage), state_(state) {}

    // After each step of the course.
    void nextFrame();

protected:
    Rect contentBounds() const override { return kCanvas; }
    void paint(platform::Painter& painter) const override;

private:
    void paintCoins(platform::Painter& painter) const;
    void paintWarning(platform::Painter& painter) const;

    const CourseState& state_;
    int frame_ = 0;
};

}  // namespace quorvale::falling

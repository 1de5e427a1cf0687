#pragma once

#include "platform/geometry.h"

namespace quorvale::falling {

using platform::Point;
using platform::Rect;

enum class Side { kLeft = -1, kRight = 1 };

// The player's own figure, and how it is steered. As made, it is at the start of a run but not yet shown.
class Faller {
public:
    static constexpr Point kSpawn{-55, 70};
    static constexpr double kHeight = 60;
    static constexpr double kLeftWall = 50;
    static constexpr double kRightEdge = 555;

    // With both sides held the last one pressed steers, and goes on steering until both are released.
    void press(Side side);
    void release(Side side);

    void steer();
    // Unlike the left wall, the right edge leaves the swing as it is.
    void clampRightEdge();

    Point position() const { return position_; }
    double swing() const { return swing_; }
    bool facesRight() const { return faces_right_; }
    // Head and body, but not the flailing hands and feet.
    Rect hitBox() const { return Rect::centred({22, 38}, position_); }

    bool shown = false;

private:
    bool& held(Side side) { return side == Side::kRight ? right_ : left_; }

    Point position_ = kSpawn;
    double swing_ = 10;
    int direction_ = 0;
    bool right_ = false;
    bool left_ = false;
    bool faces_right_ = true;
};

}  // namespace quorvale::falling

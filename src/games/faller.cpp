/*
 * Turns the held sides into a direction, which steer adds to a decaying swing that moves the
 * figure; the right edge is not part of steer and needs its own call to clampRightEdge.
 */
#include "games/faller.h"

#include <algorithm>

namespace quorvale::falling {
namespace {
constexpr double kAcceleration = 3;
constexpr double kFullSwing = 14;
constexpr double kDrag = 0.97;
constexpr double kWallDrag = 0.3;
}  // namespace

void Faller::press(Side side) {
    direction_ = static_cast<int>(side);
    held(side) = true;
}

void Faller::release(Side side) {
    held(side) = false;
    if (!left_ && !right_) direction_ = 0;
}

void Faller::steer() {
    swing_ = std::clamp(swing_ + kAcceleration * direction_, -kFullSwing, kFullSwing);
    faces_right_ = swing_ > 0;
    position_ = {position_.x + swing_, kHeight};
    // Drag comes after the move, so at full swing the figure moves 14 but keeps 13.58; hitting the
    // left wall cuts that to about 4.07.
    swing_ *= kDrag;
    if (position_.x < kLeftWall) {
        position_.x = kLeftWall;
        swing_ *= kWallDrag;
    }
}

void Faller::clampRightEdge() {
    position_.x = std::min(position_.x, kRightEdge);
}

}  // namespace quorvale::falling

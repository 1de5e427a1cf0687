/*
 * Draws a well with dimmed rays inside, which turn brightens and swings by a quarter turn. They
 * stay bright afterwards.
 */
#include "items/gifts/spotlight.h"

#include <algorithm>

namespace quorvale {
namespace {

constexpr double kRestingAlpha = 0.55;
constexpr double kReach = 1.2;  // Of the rays, in the well's longer sides.
constexpr double kTurnDegrees = 90;
constexpr Duration kTurnTime = 6s;

}  // namespace

Spotlight::Spotlight(Stage& stage, Rect rect, Color light) : Node(stage) {
    add<Box>(rect, theme::kWellBox);
    Node& inside = add();
    inside.setMask(rect.grown(-1));
    // In a well of 112 by 112 the rays are 134.4 across, and the mask cuts off what sticks out.
    const double side = std::max(rect.width, rect.height) * kReach;
    rays_ = &inside.addAt<Sprite>(rect.centre(), Rect::centred({side, side}), Art{"shops/rays", {light}});
    rays_->setAlpha(kRestingAlpha);
}

void Spotlight::turn() {
    rays_->tween({.alpha = 1}, 300ms);
    rays_->tween({.rotation = rays_->rotation() + kTurnDegrees}, kTurnTime, Ease::kSineOut);
}

}  // namespace quorvale

/*
 * Plays the seal of a finished trade: it grows in, its rays turn, and it fades out and removes
 * itself, all set up in the constructor.
 */
#include "trade/deal_animation.h"

namespace quorvale {
namespace {

constexpr Rect kRaysRect{-150, -150, 300, 300};
constexpr Rect kSealRect{-100, -80, 200, 160};
constexpr Rect kCaptionRect{-60, 32, 120, 34};
constexpr TextStyle kCaptionStyle = theme::kTitle.sized(26).colored(theme::kInk).centred();

constexpr double kFirstScale = 0.2;
constexpr double kRaysTurn = 40;
constexpr int kFadeFrames = 4;

}  // namespace

DealAnimation::DealAnimation(Stage& stage) : Node(stage) {
    setPosition(kCanvas.centre());
    setPointerEnabled(false);
    Node& rays = add<Sprite>(kRaysRect, Art{"trade/rays"});
    add<Sprite>(kSealRect, Art{"trade/deal"});
    add<TextField>(kCaptionRect, kCaptionStyle, "DEAL!");

    // Times are counted in the stage's frames. At 24 frames a second the 26 frames last about 1.08
    // s, and the fade fills the last 4, starting after frame 22.
    const Duration frame = platform::fromSeconds(1.0 / stage.frames.rate());
    setScale(kFirstScale);
    tween({.scale = 1}, 400ms, Ease::kBackOut);
    rays.tween({.rotation = kRaysTurn}, kFrames * frame, Ease::kLinear);
    tween({.alpha = 0, .delay = (kFrames - kFadeFrames) * frame}, kFadeFrames * frame, Ease::kLinear);
    stage.frames.afterFrames(*this, kFrames, [this] { remove(); });
}

}  // namespace quorvale

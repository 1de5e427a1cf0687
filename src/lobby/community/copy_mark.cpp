/*
 * Builds a small pill reading "Copied!" that takes no pointer input, and at each flash grows and
 * fades it in, then fades it out and hides it.
 */
#include "lobby/community/copy_mark.h"

namespace quorvale {
namespace {

constexpr Rect kRect = Rect::centred({62, 20});
constexpr double kStartScale = 0.5;
constexpr Duration kFadeTime = 1s;
constexpr Duration kShownTime = 2s;

}  // namespace

CopyMark::CopyMark(Stage& stage) : Node(stage) {
    add<Box>(kRect, BoxStyle{theme::kMint, kRect.height / 2, theme::kInk, theme::kOutline});
    add<TextField>(kRect, theme::kOnPaper.sized(10).bolded().centred(), "Copied!");
    setPointerEnabled(false);
    hide();
}

void CopyMark::flash() {
    // A flash may come while the last one still runs; its pending fade would cut the new one
    // short.
    stopTweens();
    show();
    setScale(kStartScale);
    setAlpha(0);
    tween({.scale = 1, .alpha = 1}, kFadeTime);
    tween({.alpha = 0, .delay = kShownTime}, kFadeTime).then([this] { hide(); });
}

}  // namespace quorvale

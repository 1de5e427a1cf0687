/*
 * Grows and fades a ring over a few frames, one for each pointer release that isn't blocked.
 */
#include "shell/click_effect.h"

namespace quorvale {
namespace {

constexpr int kFrames = 10;
constexpr Rect kRing = Rect::centred({36, 36});

}  // namespace

ClickEffect::ClickEffect(Stage& stage) : Sprite(stage, kRing, {"shell/ripple"}) {
    showFrame();
    onFrame([this] {
        // Frames 1 to 9 are drawn, with alpha falling from 0.9 to 0.1; the tenth removes the ring.
        if (++frame_ == kFrames) return remove();
        showFrame();
    });
}

void ClickEffect::showFrame() {
    const double progress = static_cast<double>(frame_) / kFrames;
    setScale(platform::eased(Ease::kSineOut, progress));
    setAlpha(1 - progress);
}

void rippleOnTouch(AppRoot& hub) {
    hub.stage.input.pointer_released.connect(hub, [&hub](Point point) {
        if (!hub.hooks.ripple_blocker) hub.layers.effects.addAt<ClickEffect>(point);
    });
}

}  // namespace quorvale

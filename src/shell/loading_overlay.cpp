/*
 * Covers the canvas with the town picture and a busy sign, hidden until shown. The spinner and
 * caption are children of the sign's panel, so setBusy shows or hides all three through
 * busy_sign_.
 */
#include "shell/loading_overlay.h"

#include "common/widgets/waiting_overlay.h"
#include "shell/scenery.h"

namespace quorvale {
namespace {

constexpr Rect kPanelRect = Rect::centred({130, 96}, kCanvas.centre());
constexpr Point kSpinnerCentre{300, 214};
constexpr double kSpinnerDiameter = 38;
constexpr Rect kCaptionRect{240, 242, 120, 20};

}  // namespace

LoadingOverlay::LoadingOverlay(Stage& stage) : Node(stage) {
    add<Sprite>(kCanvas, townArt());
    busy_sign_ = &add<Box>(kPanelRect, theme::kPanelBox);
    busy_sign_->addAt<Spinner>(kSpinnerCentre, kSpinnerDiameter);
    busy_sign_->add<TextField>(kCaptionRect, theme::kStrong.centred(), "Loading…");
    hide();
}

}  // namespace quorvale

/*
 * Pops up a small window with a picture and a line about a gift, and shrinks away with a sound
 * when closed.
 */
#include "lobby/love_popup.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "With love", .size = {240, 200}, .scale = 0.8};
constexpr Rect kWell{12, 44, 216, 112};
constexpr Rect kPicture = Rect::centred({160, 100}, kWell.centre());
constexpr Rect kNote{12, 162, 216, 28};

constexpr double kOpeningScale = 0.3;
constexpr Duration kOpeningTime = 300ms;
constexpr double kClosingScale = 0.5;

}  // namespace

LovePopup::LovePopup(AppRoot& hub) : Window(hub.stage, kLayout) {
    body().add<Box>(kWell, theme::kWellBox);
    body().add<Sprite>(kPicture, Art{"lobby/love"});
    body().add<TextField>(kNote, theme::kStrong.centred(), "Somebody sent you a gift!");
    popOpen(kOpeningScale, kOpeningTime);
}

void LovePopup::close() {
    // Comes first, so that a second tap while the window shrinks can't start the closing again.
    closeButton()->setEnabled(false);
    stage().device.audio.play("drop");
    shrinkAway({}, kClosingScale);
}

}  // namespace quorvale

/*
 * Dims an area and turns a ring over it while the ring is being drawn. The first paint signs
 * turn() up for frames. When turn() finds the spinner no longer shown, it signs itself off, and
 * the next paint starts it again.
 */
#include "common/widgets/waiting_overlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/widgets/icons.h"

namespace quorvale {
namespace {

constexpr double kDegreesPerFrame = 15;
constexpr double kSpinnerDiameter = 34;

}  // namespace

Spinner::Spinner(Stage& stage, double diameter) : Node(stage), rect_(Rect::centred({diameter, diameter})) {}

// Being painted is the one sure sign that nothing above the spinner is hidden any more.
void Spinner::paint(platform::Painter& painter) const {
    painter.drawArt(rect_, icon("spinner", theme::kSun));
    // Later paints stop here, since a second callback would double the turning speed.
    if (std::exchange(turning_, true)) return;
    stage().frames.onFrame(turns_, [self = const_cast<Spinner*>(this)] { self->turn(); });
}

void Spinner::turn() {
    setRotation(std::fmod(rotation() + kDegreesPerFrame, 360));
    if (shown()) return;
    turning_ = false;
    turns_.cancelAll();
}

WaitingOverlay::WaitingOverlay(Stage& stage, Rect area, double corner_radius) : Node(stage) {
    setName("waiting");
    add<Box>(area, BoxStyle{theme::kWell.faded(0.7), corner_radius});
    addAt<Spinner>(area.centre(), std::min(kSpinnerDiameter, area.height * 0.6));
    hide();
}

}  // namespace quorvale

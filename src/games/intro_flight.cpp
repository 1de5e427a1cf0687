/*
 * Plays the opening scene, in which an aircraft flies in, a count runs down and the figure leaps
 * out. Positions and the count follow from the frame number alone, so playFrom can enter the scene
 * at any frame. After that, step advances the number and pose applies it, until kJumpFrame, where
 * the node hides and then emits jumped.
 */
#include "games/intro_flight.h"

#include <algorithm>
#include <cmath>

#include "common/falling_rules.h"
#include "games/faller.h"

namespace quorvale::falling {
namespace {

constexpr Rect kAircraftRect = Rect::centred({260, 120});
constexpr Rect kPropellerRect = Rect::centred({14, 76});
constexpr Point kNose{-121, 8};
constexpr Point kDoor{22, 4};
constexpr Point kEntry{740, 190};
constexpr Point kCruise{290, 135};
constexpr Point kExit{-40, -110};
constexpr Point kLanding{Faller::kLeftWall, Faller::kHeight};
constexpr double kLeapDip = 70;
constexpr Rect kCountRect = Rect::centred({44, 44}, {300, 232});

constexpr int kArrivalFrame = 36;
constexpr int kLeapFrame = 97;
constexpr int kCountFrom = 3;
constexpr double kAirspeed = 14;

double share(int frame, int from, int to) {
    // Stays at 0 before the span and at 1 after it, so pose can use the same formulas in every
    // phase. From 1 to 36, frame 8 gives 7 / 35 = 0.2.
    return std::clamp(1.0 * (frame - from) / (to - from), 0.0, 1.0);
}

Point mix(Point from, Point to, double share) {
    return from + (to - from) * share;
}

}  // namespace

IntroFlight::IntroFlight(Stage& stage)
    : Node(stage),
      aircraft_(add<Sprite>(kAircraftRect, Art{"games/aircraft"})),
      propeller_(aircraft_.addAt<Sprite>(kNose, kPropellerRect, Art{"games/propeller"})),
      jumper_(add<Figure>(Figure::kOwnColor)),
      count_badge_(add<Box>(kCountRect, BoxStyle{theme::kSun, kCountRect.width / 2, theme::kInk, 2})),
      count_(count_badge_.add<TextField>(kCountRect, theme::kOnPaper.sized(26).bolded().centred())) {
    jumper_.face(false);
    hide();
}

void IntroFlight::playFrom(int frame) {
    frame_ = frame;
    playing_ = true;
    show();
    pose();
}

void IntroFlight::step() {
    if (!playing_) return;
    if (++frame_ < kJumpFrame) return pose();
    playing_ = false;
    hide();
    jumped.emit();
}

Point IntroFlight::drift() const {
    // The sky passes sideways until the leap, then upward, gathering from 0 to kAirspeed as the
    // fall begins.
    return playing_ && frame_ > kLeapFrame ? Point{0, -kAirspeed * share(frame_, kLeapFrame, kJumpFrame)}
                                           : Point{kAirspeed, 0};
}

void IntroFlight::pose() {
    const double leap = share(frame_, kLeapFrame, kJumpFrame);
    const Point bob{0, 4 * std::sin(frame_ / 6.0)};
    const Point cruising = mix(kEntry, kCruise, eased(Ease::kSineOut, share(frame_, 1, kArrivalFrame))) + bob;
    aircraft_.setPosition(mix(cruising, kExit, eased(Ease::kSineIn, leap)));
    // The negative scale flips the blades on odd frames, which makes them seem to spin.
    propeller_.setScaleY(frame_ % 2 == 0 ? 1 : -0.6);

    // Squaring the share makes the fall start slowly. The dip 4 * leap * (1 - leap) is 0 at both
    // ends and 1 halfway, so it bends the path by up to 70 and still ends exactly on kLanding.
    jumper_.setPosition(mix(cruising + kDoor, kLanding, leap * leap) + Point{0, kLeapDip * 4 * leap * (1 - leap)});
    jumper_.setRotation(-360 * eased(Ease::kSineOut, leap));
    jumper_.flutter();

    // Rounded up, so the last frame before the leap still counts 1; at kLeapFrame it is 0 and the
    // badge goes.
    const int seconds_left = (kLeapFrame - frame_ + kFrameRate - 1) / kFrameRate;
    count_badge_.setVisible(seconds_left >= 1 && seconds_left <= kCountFrom);
    count_.setText(std::to_string(seconds_left));
}

}  // namespace quorvale::falling

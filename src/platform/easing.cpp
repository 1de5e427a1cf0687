/*
 * Turns the share of a motion's time that has passed into the share of its way covered, with one
 * formula per curve and both ends pinned before a curve is chosen.
 */
#include "platform/easing.h"

#include <cmath>
#include <numbers>

namespace quorvale::platform {
namespace {

using std::numbers::pi;

constexpr double kOvershoot = 1.70158;  // Goes a tenth past the target.
constexpr double kTwoWayOvershoot = kOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;

double backIn(double time, double overshoot) {
    return time * time * ((overshoot + 1) * time - overshoot);
}

}  // namespace

double eased(Ease ease, double time) {
    // The exponential curves don't land on the target by themselves: 1 - 2^-10 is about 0.999 at
    // time 1.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::kLinear: break;
        case Ease::kExpoOut: return 1 - std::exp2(-10 * time);
        case Ease::kSineIn: return 1 - std::cos(time * pi / 2);
        case Ease::kSineOut: return std::sin(time * pi / 2);
        // The dip of backIn below 0, mirrored, becomes the overshoot: at 0.5 it is about -0.088,
        // which gives 1.088.
        case Ease::kBackOut: return 1 - backIn(1 - time, kOvershoot);
        case Ease::kBackInOut:
            return time < 0.5 ? backIn(2 * time, kTwoWayOvershoot) / 2 : 1 - backIn(2 - 2 * time, kTwoWayOvershoot) / 2;
        case Ease::kStrongOut: return 1 - std::pow(1 - time, 5);
        case Ease::kElasticOut: return 1 - std::exp2(-10 * time) * std::cos(2 * pi * time / kElasticPeriod);
    }
    return time;
}

}  // namespace quorvale::platform

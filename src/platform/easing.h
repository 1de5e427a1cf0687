#pragma once

namespace quorvale::platform {

enum class Ease { kLinear, kExpoOut, kSineIn, kSineOut, kBackOut, kBackInOut, kStrongOut, kElasticOut };

// How far a motion has come when that share of its time has passed: exactly 0 at 0 and exactly 1 at 1.
double eased(Ease ease, double time);

}  // namespace quorvale::platform

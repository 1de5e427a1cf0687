#pragma once

#include "common/outfit.h"
#include "platform/geometry.h"

namespace quorvale {

// kOffer holds up the front hand, as a seller at a trade stand does.
enum class Stance { kStand, kRun, kJump, kBoost, kOffer };

// One for each frame of a stride of both legs. Every other stance has only phase 0.
inline constexpr int kRunPhases = 10;
// From an ankle down to the sole of its shoe.
inline constexpr double kAnkleHeight = 4.8;

// Where the joints of a figure that faces right are, from the ground between its feet.
struct Skeleton {
    struct Limb {
        platform::Point joint;  // The elbow or the knee.
        platform::Point end;    // The hand or the ankle.
        double turn = 0;        // Of what is held or worn at the end.
    };

    platform::Point hip;
    platform::Point shoulder;
    platform::Point neck;
    platform::Point head;
    double lean = 0;
    Limb front_arm;
    Limb back_arm;
    Limb front_leg;
    Limb back_leg;
};

// The outfit matters because a runner swings only an empty hand. The head and full hands move with the hip alone.
Skeleton skeletonOf(Stance stance, int phase, const Outfit& outfit);

}  // namespace quorvale

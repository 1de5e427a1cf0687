#include "common/widgets/figure_skeleton.h"

#include <algorithm>
#include <cmath>

namespace quorvale {
namespace {

using platform::Point;

constexpr double kLegBone = 10.5;
constexpr double kArmBone = 9;
constexpr double kHipToShoulder = 17;
constexpr double kHipToNeck = 21;
constexpr double kHipToHead = 32.5;

// The two bones of a limb, in degrees forward from hanging straight down, and the turn of what is at its end.
struct Bend {
    double upper = 0;
    double lower = 0;
    double turn = 0;
};

struct Posture {
    double hip_height = 0;
    double lean = 0;
    Bend front_arm;
    Bend back_arm;
    Bend front_leg;
    Bend back_leg;
};

// clang-format off
//                           hip  lean  front arm       back arm          front leg      back leg
constexpr Posture kStanding{ 24.5,  0, {38, 55, 0},    {-38, -50, 0},    {22, 16, 0},   {-21, -23, 0}};
constexpr Posture kJumping { 25,    4, {70, 120, 0},   {-70, -105, -8},  {75, -10, 12}, {-12, -75, 45}};
constexpr Posture kBoosting{ 27,   14, {62, 92, 6},    {-50, -60, -5},   {2, -14, 50},  {-20, -32, 60}};
constexpr Posture kOffering{ 24.5, -3, {80, 120, 0},   {-38, -50, 0},    {23, 16, 0},   {-20, -23, 0}};
// clang-format on

// A runner's full hand keeps still, so that a long thing doesn't sweep across the face.
constexpr Bend kCarryingInFront{38, 77};
constexpr Bend kCarryingBehind{-38, -70};

double sine(double degrees) {
    return std::sin(platform::radiansOf(degrees));
}

double cosine(double degrees) {
    return sine(degrees + 90);
}

// The knee folds while the leg swings forward and is nearly straight while it pushes back along the ground.
Bend runningLeg(double cycle) {
    const double thigh = 10 + 44 * sine(cycle);
    const double shin = thigh - (52 + 45 * cosine(cycle + 25));
    return {thigh, shin, std::clamp(-0.7 * shin - 8, -15.0, 65.0)};
}

Bend swingingArm(double cycle) {
    const double upper = -10 + 55 * sine(cycle);
    return {upper, upper + 80};
}

// Each arm moves with the opposite leg.
Posture running(int phase, const Outfit& outfit) {
    const double cycle = 360.0 * phase / kRunPhases;
    const double opposite = cycle + 180;
    return {
        .hip_height = 25.8 - 0.8 * cosine(2 * cycle),
        .lean = 10,
        .front_arm = outfit.hand1.empty() ? swingingArm(opposite) : kCarryingInFront,
        .back_arm = outfit.hand2.empty() ? swingingArm(cycle) : kCarryingBehind,
        .front_leg = runningLeg(cycle),
        .back_leg = runningLeg(opposite),
    };
}

Posture postureOf(Stance stance, int phase, const Outfit& outfit) {
    switch (stance) {
        case Stance::kStand: break;
        case Stance::kRun: return running(phase, outfit);
        case Stance::kJump: return kJumping;
        case Stance::kBoost: return kBoosting;
        case Stance::kOffer: return kOffering;
    }
    return kStanding;
}

Point along(double degrees, double length) {
    return Point{sine(degrees), cosine(degrees)} * length;
}

Skeleton::Limb limb(Point root, double bone, const Bend& bend) {
    const Point joint = root + along(bend.upper, bone);
    return {joint, joint + along(bend.lower, bone), bend.turn};
}

}  // namespace

Skeleton skeletonOf(Stance stance, int phase, const Outfit& outfit) {
    const Posture posture = postureOf(stance, phase, outfit);
    const Point hip{0, -posture.hip_height};
    const Point shoulder = hip - along(-posture.lean, kHipToShoulder);
    return {
        .hip = hip,
        .shoulder = shoulder,
        .neck = hip - along(-posture.lean, kHipToNeck),
        .head = hip - along(-posture.lean, kHipToHead),
        .lean = posture.lean,
        .front_arm = limb(shoulder, kArmBone, posture.front_arm),
        .back_arm = limb(shoulder, kArmBone, posture.back_arm),
        .front_leg = limb(hip, kLegBone, posture.front_leg),
        .back_leg = limb(hip, kLegBone, posture.back_leg),
    };
}

}  // namespace quorvale

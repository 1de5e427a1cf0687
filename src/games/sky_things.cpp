/*
 * Rolls the starting values of what the figure meets on its way down, and holds the rules for
 * moving and measuring it. Where several values are drawn, each has its own statement, because the
 * language would not fix their order within one expression of operands. Adding, dropping or
 * swapping a draw changes everything that follows from the same seed.
 */
#include "games/sky_things.h"

#include <algorithm>
#include <cmath>

#include "platform/easing.h"

namespace quorvale::falling {
namespace {

// Wider than the canvas: some things pass unseen.
constexpr int kFieldWidth = 750;
constexpr int kBoxSpread = 700;
// An upright box around this square stays close to the picture however that is turned.
constexpr double kHitSide = 40;
constexpr double kKnockDrag = 0.9;
constexpr double kWarningStep = 4;
constexpr double kWaveReach = 520;

double tenths(Random& random, int bound) {
    // A bound of 3 gives 0, 0.1 or 0.2, as the bound itself is never drawn.
    return random.nextMax(bound) / 10.0;
}

Rect aroundTurned(const Obstacle& box, double side) {
    return platform::Transform::placing(box.position, Obstacle::kScale, Obstacle::kScale, box.rotation)
        .map(Rect::centred({side, side}));
}

}  // namespace

Obstacle Obstacle::draw(Random& random) {
    Obstacle box;
    // From -50 to 649, so boxes can start partly or wholly beyond the sides.
    box.position = kOrigin + Point{-325.0 + random.nextMax(kBoxSpread), 0};
    box.rotation = random.nextMax(360);
    box.spin = 2 - random.nextMax(4);
    box.speed = 0.7 + tenths(random, 3);
    // 0 counts as 1, so the first picture comes up twice as often as the others. Drawing from 14
    // and adding 1 would give other pictures for the same seed.
    box.picture = std::max(random.nextMax(kPictures + 1), 1);
    return box;
}

void Obstacle::knock(Random& random) {
    dented = true;
    spin += 30 - random.nextMax(60);
    swing.x = 10 - random.nextMax(20);
    swing.y = 20 + random.nextMax(8);
}

void Obstacle::move(double fall_speed) {
    // The box rises by its share of the fall speed, while a knock pushes it down. At fall speed
    // 10, share 0.8 and swing 20, it first drops by 12, then by 10 as the swing fades.
    position.y -= fall_speed * speed - swing.y;
    position.x += swing.x;
    swing = swing * kKnockDrag;
    rotation += spin;
}

Rect Obstacle::hitBox() const {
    return aroundTurned(*this, kHitSide);
}

Rect Obstacle::bounds() const {
    return aroundTurned(*this, kSide);
}

Cloud Cloud::draw(Random& random) {
    Cloud cloud;
    cloud.position = {1.0 * random.nextMax(kFieldWidth), 700};
    cloud.alpha = 0.5 + tenths(random, 2);
    cloud.look = std::max(random.nextMax(21), 1);
    cloud.speed = 1 + tenths(random, 4);
    return cloud;
}

Smoke Smoke::draw(Random& random, Point position) {
    Smoke puff{position};
    puff.scale_y = 0.1 + tenths(random, 2);
    puff.scale_x = 0.1 + tenths(random, 2);
    puff.alpha = 0.3 + tenths(random, 2);
    puff.spin = 5 - random.nextMax(10);
    return puff;
}

void Smoke::move(double fall_speed) {
    constexpr double kFading = 0.008;
    constexpr double kGrowth = 0.018;
    constexpr double kSpinDrag = 0.96;
    alpha -= kFading;
    scale_y += kGrowth;
    // From the first move on, the width follows the height. The drawn width counts only until
    // then, but its draw still uses up a value.
    scale_x = scale_y + kGrowth;
    rotation += spin;
    spin *= kSpinDrag;
    position.y -= fall_speed / 3;
}

Coin Coin::draw(Random& random) {
    return {{1.0 * random.nextMax(kFieldWidth), 600}};
}

BonusCrate BonusCrate::draw(Random& random) {
    return {{random.nextMax(kBoxSpread) + 25.0, 800}};
}

RocketWarning RocketWarning::draw(Random& random) {
    return {1.0 * random.nextMax(kFieldWidth), kFrames};
}

void RocketWarning::follow(double target_x) {
    // The warning stays put within 8 of its target, so it does not jitter around it; at a distance
    // of 9 it moves by 4.
    if (std::abs(target_x - x) > 2 * kWarningStep) x += std::copysign(kWarningStep, target_x - x);
}

double BombWave::radius() const {
    // Counted from one, so the first frame already has a size and the last one played has the full
    // reach.
    return kWaveReach * platform::eased(platform::Ease::kSineOut, (frame + 1.0) / kFrames);
}

bool BombWave::reaches(const Rect& rect) const {
    // Tests the square around the ring, so something near a corner is reached a little before the
    // ring itself gets there.
    return playing() && Rect::centred({2 * radius(), 2 * radius()}, centre).overlaps(rect);
}

}  // namespace quorvale::falling

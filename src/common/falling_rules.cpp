/*
 * Looks up power-ups by code, and derives the pace of obstacles and from it the upper bound of a
 * run's total.
 */
#include "common/falling_rules.h"

#include <algorithm>

namespace quorvale::falling {
namespace {
constexpr int kLongestObstacleDelay = 25;
constexpr int kScorePerFrameSooner = 200;
}  // namespace

const PowerUpInfo* findPowerUp(std::string_view code) {
    const auto found = std::ranges::find(kPowerUps, code, &PowerUpInfo::code);
    return found == kPowerUps.end() ? nullptr : &*found;
}

int obstacleDelay(int score) {
    // Adding half a step rounds to the nearest: a score of 99 still gives 25, 100 gives 24, and
    // from 5100 on the delay is negative.
    return kLongestObstacleDelay - (score + kScorePerFrameSooner / 2) / kScorePerFrameSooner;
}

std::int64_t highestTotal(std::int64_t frames) {
    const int boost = (kAdrenalineScore - 1) * static_cast<int>(std::min<std::int64_t>(frames, kAdrenalineFrames));
    std::int64_t boxes = 0;
    int frame = 0;
    for (; frame < frames && obstacleDelay(frame + boost) >= 0; ++boxes) frame += obstacleDelay(frame + boost) + 2;
    // Once the delay is negative, each remaining frame counts as a box. For 27 frames the loop
    // finds one box, so the total is 27 + 54 + 10 = 91.
    boxes += std::max<std::int64_t>(frames - frame, 0);
    return frames + boost + boxes * kNearMissBonus;
}

}  // namespace quorvale::falling

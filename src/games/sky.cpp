/*
 * Paints the backdrop with haze and wind streaming past. The constructor scatters both once;
 * scroll then moves each piece by its share of the distance and wraps it round, so none is ever
 * created or removed. The last distance is kept, because paint stretches the wind lines by it.
 */
#include "games/sky.h"

#include <cmath>

#include "platform/string_tools.h"

namespace quorvale::falling {
namespace {

constexpr int kCloudDrawings = 4;
constexpr int kHazeClouds = 7;
constexpr int kWindLines = 14;
// The margin hides the jump when a cloud wraps: clouds are less than 83 wide, so they are out of
// sight by then.
constexpr Rect kWrapArea = kCanvas.grown(70);
constexpr double kHazeWidthPerNearness = 1500;
constexpr double kHazeAlpha = 0.4;
constexpr double kWindLengthPerSpeed = 2.4;
constexpr double kWindThickness = 1.5;
// With round ends a line is a kept picture, which is cheaper to blend than a fill.
constexpr BoxStyle kWindStyle{platform::kWhite.faded(0.55), kWindThickness / 2};

double wrapped(double value, double from, double span) {
    // Rounding down also brings back values below the start: with a start of -70 and a span of
    // 740, -80 becomes 660.
    return value - span * std::floor((value - from) / span);
}

}  // namespace

Art cloudArt(int look) {
    return {platform::concat("games/cloud_", look % kCloudDrawings + 1)};
}

Sky::Sky(Stage& stage) : Node(stage) {
    platform::RandomSource& random = stage.random;
    const auto scatter = [&](std::vector<Drifter>& drifters, int count, double farthest, double nearest) {
        for (int i = 0; i < count; ++i) {
            // Each piece gets its own strip of the width, so they cannot all bunch up on one side.
            const Point position{kWrapArea.x + kWrapArea.width * (i + random.unit()) / count,
                                 random.real(kWrapArea.y, kWrapArea.bottom())};
            // Mixes the depths across the width: seven clouds take the steps 0, 3, 6, 2, 5, 1, 4.
            // A count divisible by 3 would repeat depths.
            drifters.push_back({position, farthest + (nearest - farthest) * (i * 3 % count) / count});
        }
    };
    scatter(haze_, kHazeClouds, 0.025, 0.055);
    scatter(wind_, kWindLines, 1.2, 2.4);
}

void Sky::scroll(Point distance) {
    speed_ = distance;
    for (auto* drifters : {&haze_, &wind_}) {
        for (Drifter& drifter : *drifters) {
            const Point moved = drifter.position + distance * drifter.nearness;
            drifter.position = {wrapped(moved.x, kWrapArea.x, kWrapArea.width),
                                wrapped(moved.y, kWrapArea.y, kWrapArea.height)};
        }
    }
    invalidate();
}

void Sky::paint(platform::Painter& painter) const {
    painter.drawArt(kCanvas, {"games/sky"});
    painter.push({}, kHazeAlpha);
    int look = 0;
    for (const Drifter& cloud : haze_) {
        const double width = cloud.nearness * kHazeWidthPerNearness;
        // The drawing depends on the place in the list, which never changes, so a cloud keeps its
        // look as it drifts.
        painter.drawArt(Rect::centred({width, width / 2}, cloud.position), cloudArt(++look));
    }
    painter.pop();

    // At rest a line is a dot of 1.5; at a fall of 10 a frame it is 25.5 long. Rounding the speed
    // keeps down the number of different sizes to draw.
    const Size line{kWindThickness + std::round(std::abs(speed_.x)) * kWindLengthPerSpeed,
                    kWindThickness + std::round(std::abs(speed_.y)) * kWindLengthPerSpeed};
    for (const Drifter& gust : wind_) painter.drawBox(Rect::centred(line, gust.position), kWindStyle);
}

}  // namespace quorvale::falling

/*
 * Paints a CourseState from back to front, clouds first and the own bomb wave last, without
 * changing it. nextFrame() advances frame_ and asks for a repaint. frame_ turns the coins and
 * flickers the rocket's flame, while the warning blinks by its own count of frames left. Rects are
 * given round the origin and then moved to the place of the thing they show.
 */
#include "games/course_view.h"

#include <algorithm>
#include <array>

#include "games/figure.h"
#include "games/sky.h"
#include "shell/picture_tile.h"

namespace quorvale::falling {
namespace {

using platform::Painter;
using platform::Transform;

constexpr Rect kBoxRect = Rect::centred({Obstacle::kSide, Obstacle::kSide});
constexpr Rect kCrateRect = Rect::centred({130 * BonusCrate::kScale, 170 * BonusCrate::kScale});
// The rocket's position is not the middle of its picture: 44 points lie above it and 76 below.
constexpr Rect kRocketRect{-24, -44, 48, 120};
constexpr Rect kSmokeRect = Rect::centred({104, 104});
constexpr std::array kCoinWidths{28.0, 24.0, 15.0, 6.0, 15.0, 24.0};
constexpr double kCoinHeight = 28;
// Above the buttons along the bottom, which would hide it at either wall.
constexpr Rect kWarningRect{-25, 348, 50, 50};
constexpr Rect kLaneRect{-13, 0, 26, 450};
constexpr double kSmallestCloud = 110;
constexpr double kCloudSizeStep = 24;
constexpr int kCloudSizes = 5;
// A puff is never more than 0.4 opaque by the rules, which would hardly show against a bright sky.
constexpr double kSmokeDensity = 1.7;

struct BoxPicture {
    const char* drawing;
    Color color;
};

// The order matters, as a box's picture number picks the row. Seven drawings appear twice in
// different colours: pictures 1 and 8 are both the crate.
constexpr std::array<BoxPicture, Obstacle::kPictures> kBoxPictures{{
    {"games/box_crate", Color::rgb(0xD9954F)},
    {"games/box_safe", Color::rgb(0x7C86A8)},
    {"games/box_television", theme::kCoral},
    {"games/box_parcel", Color::rgb(0xE3B277)},
    {"games/box_die", theme::kPaper},
    {"games/box_washer", Color::rgb(0xE8EDF8)},
    {"games/box_speaker", theme::kRow},
    {"games/box_crate", Color::rgb(0xA9653A)},
    {"games/box_safe", Color::rgb(0x2F9470)},
    {"games/box_television", Color::rgb(0x2FB5B0)},
    {"games/box_parcel", Color::rgb(0xF08CB4)},
    {"games/box_die", Color::rgb(0xFF9A4D)},
    {"games/box_washer", Color::rgb(0x9FE3C2)},
    {"games/box_speaker", theme::kRare},
}};

void drawPlaced(Painter& painter, const Transform& placing, const Rect& rect, const Art& art, double alpha = 1) {
    painter.push(placing, alpha);
    painter.drawArt(rect, art);
    painter.pop();
}

void paintClouds(Painter& painter, const std::vector<Cloud>& clouds) {
    for (const Cloud& cloud : clouds) {
        // Gives widths of 110, 134, 158, 182 and 206: look 7 leaves 2, so 110 + 48 = 158.
        const double width = kSmallestCloud + kCloudSizeStep * (cloud.look % kCloudSizes);
        drawPlaced(painter, Transform::placing(cloud.position), Rect::centred({width, width / 2}), cloudArt(cloud.look),
                   cloud.alpha);
    }
}

void paintBoxes(Painter& painter, const std::vector<Obstacle>& boxes) {
    for (const Obstacle& box : boxes) {
        // Picture numbers count from 1, the table from 0.
        const BoxPicture& picture = kBoxPictures[box.picture - 1];
        painter.push(Transform::placing(box.position, Obstacle::kScale, Obstacle::kScale, box.rotation));
        painter.drawArt(kBoxRect, paintedIn(picture.drawing, picture.color, theme::kSun));
        // Drawn before the pop, so that the dent turns and scales with its box.
        if (box.dented) painter.drawArt(kBoxRect, {"games/dent"});
        painter.pop();
    }
}

void paintSmoke(Painter& painter, const std::vector<Smoke>& smoke) {
    const Art art{"games/smoke"};
    painter.push({});
    painter.approximate();
    for (const Smoke& puff : smoke) {
        drawPlaced(painter, Transform::placing(puff.position, puff.scale_x, puff.scale_y, puff.rotation), kSmokeRect,
                   art, puff.alpha * kSmokeDensity);
    }
    painter.pop();
}

void paintWave(Painter& painter, const BombWave& wave, Color color) {
    if (!wave.playing()) return;
    // The 1.0 forces a floating-point division; between whole numbers the ring would stay at full
    // strength instead of fading evenly.
    const double strength = 1 - 1.0 * wave.frame / BombWave::kFrames;
    const auto ring = [&](double radius, Color stroke, double width) {
        painter.drawPath(platform::Path().ellipse(wave.centre, {radius, radius}),
                         {.stroke = stroke.faded(strength), .stroke_width = width});
    };
    // The coloured band reaches from 22 to 2 points inside the radius, and the white line from 2.5
    // inside to 2.5 outside, so the two overlap slightly and leave no gap.
    ring(wave.radius() - 12, color, 20);
    ring(wave.radius(), platform::kWhite, 5);
}

}  // namespace

void CourseView::nextFrame() {
    ++frame_;
    invalidate();
}

void CourseView::paint(Painter& painter) const {
    paintClouds(painter, state_.clouds);
    paintCoins(painter);
    if (state_.crate) painter.drawArt(kCrateRect.moved(state_.crate->position), {"games/bonus_crate"});
    paintSmoke(painter, state_.smoke);
    paintBoxes(painter, state_.boxes);
    if (state_.rocket) {
        const Color flame = frame_ % 2 == 0 ? theme::kSun : Color::rgb(0xFF9A4D);
        painter.drawArt(kRocketRect.moved(state_.rocket->position), {"games/rocket", {flame}});
    }
    paintWarning(painter);
    paintWave(painter, state_.opponent_wave, Figure::kOpponentColor);
    paintWave(painter, state_.bomb_wave, theme::kSun);
}

void CourseView::paintCoins(Painter& painter) const {
    // Each width lasts two frames, so the six make a full turn in 12. At frame 7 the index is 3,
    // the narrowest at 6 points.
    const Size size{kCoinWidths[frame_ / 2 % kCoinWidths.size()], kCoinHeight};
    for (const Coin& coin : state_.coins) painter.drawArt(Rect::centred(size, coin.position), {"games/coin"});
}

// It blinks faster, and shows its lane, once the rocket is on its way.
void CourseView::paintWarning(Painter& painter) const {
    const RocketWarning& warning = state_.warning;
    if (warning.frames_left == 0) return;
    const bool launched = warning.frames_left <= RocketWarning::kFramesLeftAtLaunch;
    // Whole-number division holds each colour for 8 frames, or 4 after the launch. At the faster
    // rate, 12 to 15 frames left give 3, the sun colour, and 8 to 11 give 2, coral.
    const bool lit = warning.frames_left / (launched ? 4 : 8) % 2 == 0;
    const Point at{warning.x, 0};
    // The lane uses the warning's true x, unlike the sign below, so it can lie partly or wholly
    // outside the canvas.
    painter.drawBox(kLaneRect.moved(at),
                    {.fill = theme::kCoral.faded(0), .fill_bottom = theme::kCoral.faded(launched ? 0.7 : 0.3)});
    // It may start beyond the canvas: until it comes in, the sign waits at the edge.
    const Point in_view{std::clamp(warning.x, -kWarningRect.x, kCanvas.width - kWarningRect.right()), 0};
    painter.drawArt(kWarningRect.moved(in_view), {"games/warning", {lit ? theme::kCoral : theme::kSun}});
}

}  // namespace quorvale::falling

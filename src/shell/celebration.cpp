/*
 * Throws flakes from two points and moves them frame by frame until the node removes itself. The
 * constructor gives each flake a random colour, speed and spin, and step() applies them.
 */
#include "shell/celebration.h"

#include <algorithm>
#include <array>

namespace quorvale {
namespace {

constexpr Point kPosition{80, 100};
constexpr int kFrames = 63;
constexpr double kFadingFrames = 12;

constexpr int kFlakes = 80;
constexpr Size kFlakeSize{9, 5};
constexpr std::array kColors{theme::kSun, theme::kCoral, theme::kMint, theme::kSky, theme::kRare, theme::kPaper};
// Thrown from the node's origin and from its mirror image on the canvas, towards each other.
constexpr Point kFarOrigin{kCanvas.width - 2 * kPosition.x, 0};
// Upwards is negative. The far burst negates the horizontal part, so both mostly fly inwards.
constexpr Point kLeastSpeed{-6, -18};
constexpr Point kMostSpeed{26, 6};
constexpr double kMostSpin = 24;
// Drag and gravity balance at a fall of 0.55 / (1 - 0.9) = 5.5 per frame, while sideways motion
// dies out.
constexpr double kDrag = 0.9;
constexpr Point kGravity{0, 0.55};

}  // namespace

Celebration::Celebration(Stage& stage) : Node(stage) {
    setPosition(kPosition);
    setPointerEnabled(false);
    platform::RandomSource& random = stage.random;
    for (int index = 0; index < kFlakes; ++index) {
        const bool is_far = index % 2 == 1;
        Box& flake =
            addAt<Box>(is_far ? kFarOrigin : Point{}, Rect::centred(kFlakeSize), BoxStyle{random.pick(kColors), 1});
        const Point speed{random.real(kLeastSpeed.x, kMostSpeed.x) * (is_far ? -1 : 1),
                          random.real(kLeastSpeed.y, kMostSpeed.y)};
        flakes_.push_back({&flake, speed, random.real(-kMostSpin, kMostSpin)});
    }
    onFrame([this] { step(); });
}

void Celebration::step() {
    if (++frame_ == kFrames) return remove();
    // Full until frame 51, where (63 - 51) / 12 is 1, then down to 1/12 at frame 62, the last one
    // drawn.
    setAlpha(std::min(1.0, (kFrames - frame_) / kFadingFrames));
    for (Flake& flake : flakes_) {
        flake.speed = flake.speed * kDrag + kGravity;
        flake.node->setPosition(flake.node->position() + flake.speed);
        flake.node->setRotation(flake.node->rotation() + flake.spin);
    }
}

}  // namespace quorvale

#include "shell/celebration.h"

#include <algorithm>
#include <array>

namespace quorvale {
namespace {

constexpr Point kPosition{80, 100};
constexpr int kFrames = 63;
constexpr double kFadingFrames = 12;

constexpr int kScraps = 80;
constexpr Size kScrapSize{9, 5};
constexpr std::array kColors{theme::kSun, theme::kCoral, theme::kMint, theme::kSky, theme::kRare, theme::kPaper};
// Thrown from the node's origin and from its mirror image on the canvas, towards each other.
constexpr Point kFarOrigin{kCanvas.width - 2 * kPosition.x, 0};
constexpr Point kLeastSpeed{-6, -18};
constexpr Point kMostSpeed{26, 6};
constexpr double kMostSpin = 24;
constexpr double kDrag = 0.9;
constexpr Point kGravity{0, 0.55};

}  // namespace

Celebration::Celebration(Stage& stage) : Node(stage) {
    setPosition(kPosition);
    setPointerEnabled(false);
    platform::RandomSource& random = stage.random;
    for (int index = 0; index < kScraps; ++index) {
        const bool is_far = index % 2 == 1;
        Box& scrap =
            addAt<Box>(is_far ? kFarOrigin : Point{}, Rect::centred(kScrapSize), BoxStyle{random.pick(kColors), 1});
        const Point speed{random.real(kLeastSpeed.x, kMostSpeed.x) * (is_far ? -1 : 1),
                          random.real(kLeastSpeed.y, kMostSpeed.y)};
        scraps_.push_back({&scrap, speed, random.real(-kMostSpin, kMostSpin)});
    }
    onFrame([this] { step(); });
}

void Celebration::step() {
    if (++frame_ == kFrames) return remove();
    setAlpha(std::min(1.0, (kFrames - frame_) / kFadingFrames));
    for (Scrap& scrap : scraps_) {
        scrap.speed = scrap.speed * kDrag + kGravity;
        scrap.node->setPosition(scrap.node->position() + scrap.speed);
        scrap.node->setRotation(scrap.node->rotation() + scrap.spin);
    }
}

}  // namespace quorvale

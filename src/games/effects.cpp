/*
 * Draws the brief effects of the falling game. DeathBurst runs a small simulation of its own:
 * scatter moves the pieces frame by frame and drops stars behind them, and paint draws both, until
 * a timer stops the motion and leaves the last picture standing. Explosion and Cheer have no frame
 * code; their constructors set tweens, and they remove themselves when the fade ends, so a caller
 * need keep no reference.
 */
#include "games/effects.h"

#include <array>
#include <cmath>

namespace quorvale::falling {
namespace {

struct PieceLook {
    const char* drawing;
    Point start;
    bool turns;
};

// paint walks this array and pieces_ by the same index, so the constructor must fill pieces_ in
// this order. The head comes last and is drawn over the rest.
constexpr std::array kPieces{
    PieceLook{"games/piece_pack", {-4, 2}, false}, PieceLook{"games/piece_limb", {-14, -4}, true},
    PieceLook{"games/piece_limb", {14, -4}, true}, PieceLook{"games/piece_limb", {-10, 20}, true},
    PieceLook{"games/piece_limb", {10, 20}, true}, PieceLook{"games/piece_head", {0, -12}, true},
};
constexpr Rect kPieceRect = Rect::centred({28, 28});
constexpr std::array kStarSizes{9.0, 5.0, 7.0};
constexpr std::array kStarColors{theme::kSun, platform::kWhite, theme::kSun, Color::rgb(0xFF9A4D)};
constexpr Duration kBurstTime = 10s;
constexpr double kDown = 90;
constexpr double kBendShare = 1.0 / 50;
// From anywhere on the canvas, this covers the rest of it.
constexpr Rect kBurstArea{-kCanvas.width, -kCanvas.height / 4, 2 * kCanvas.width, kCanvas.height * 1.25};

constexpr Rect kCheerRect{-60, 30, 120, 18};
constexpr double kCheerPadding = 7;

}  // namespace

DeathBurst::DeathBurst(Stage& stage, Color gear) : Node(stage), gear_(gear) {
    for (const PieceLook& look : kPieces) {
        // With y running down, angles from 0 to 180 give no piece an upward start.
        pieces_.push_back({look.start, stage.random.real(0, 180), stage.random.real(4, 8)});
    }
    stage.frames.onFrame(moving_, [this] { scatter(); });
    after(kBurstTime, [this] { moving_.cancelAll(); });
}

void DeathBurst::scatter() {
    for (Piece& piece : pieces_) {
        // Closes a fiftieth of the gap to straight down: an angle of 0 becomes 1.8, then 3.564.
        piece.angle -= (piece.angle - kDown) * kBendShare;
        const double radians = platform::radiansOf(piece.angle);
        piece.position = piece.position + Point{std::cos(radians), std::sin(radians)} * piece.speed;
        // Counted per piece, so turn_ grows by six a frame.
        ++turn_;
        // Stars are never dropped from the list, but a piece outside the area adds none.
        if (stage().random.chance(0.5) && kBurstArea.contains(piece.position)) stars_.push_back(piece.position);
    }
    invalidate();
}

Rect DeathBurst::contentBounds() const {
    return kBurstArea;
}

void DeathBurst::paint(platform::Painter& painter) const {
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        const double size = kStarSizes[i % kStarSizes.size()];
        painter.drawArt(Rect::centred({size, size}, stars_[i]), {"games/star", {kStarColors[i % kStarColors.size()]}});
    }
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // The product of the start coordinates sets the limbs at different angles: 56, -56, -200
        // and 200.
        const double rotation = kPieces[i].turns ? turn_ + kPieces[i].start.x * kPieces[i].start.y : 0;
        painter.push(platform::Transform::placing(pieces_[i].position, 1, 1, rotation));
        painter.drawArt(kPieceRect, {kPieces[i].drawing, {gear_}});
        painter.pop();
    }
}

Explosion::Explosion(Stage& stage, double diameter) : Node(stage) {
    add<Sprite>(Rect::centred({diameter, diameter}), Art{"games/explosion"});
    setScale(0.3);
    tween({.scale = 1}, 250ms, Ease::kBackOut);
    // Begins before the swelling ends at 250ms and finishes at 450ms, so the removal cuts neither
    // short.
    tween({.alpha = 0, .delay = 200ms}, 250ms, Ease::kLinear).then([this] { remove(); });
}

Cheer::Cheer(Stage& stage, std::string_view text, Color color) : Node(stage) {
    auto& tag = add<Box>(kCheerRect, BoxStyle{color, kCheerRect.height / 2, theme::kInk, theme::kOutline});
    const auto& words = tag.add<TextField>(kCheerRect, theme::kOnPaper.bolded().centred(), text);
    // The text must exist before it can be measured, so the tag gets its real width only here:
    // words 40 wide make a tag of 40 + 14 = 54.
    tag.setRect(Rect::centred({words.textSize().width + 2 * kCheerPadding, kCheerRect.height}, kCheerRect.centre()));
    tag.tween({.y = kCheerRect.height}, 600ms);
    tween({.alpha = 0, .delay = 450ms}, 250ms, Ease::kLinear).then([this] { remove(); });
}

}  // namespace quorvale::falling

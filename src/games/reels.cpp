/*
 * Animates three slot reels toward symbols that are chosen before they move. spin picks the
 * symbols and the distances, turn counts the frames, and paint derives each reel's position from
 * that count. At the last frame the lights take the colour of the result and stopped is emitted.
 */
#include "games/reels.h"

#include <algorithm>
#include <cmath>

#include "common/widgets/layout.h"

namespace quorvale {
namespace {

constexpr std::array kSymbols{"games/symbol_seven", "games/symbol_cherries", "games/symbol_bell", "games/symbol_gem",
                              "games/symbol_clover"};
constexpr int kSymbolCount = kSymbols.size();
// One entry per reel, from left to right. The last must not exceed kSpinFrames, where turn ends
// the animation, or that reel would freeze before its symbol.
constexpr std::array kStopFrames{30, 42, Reels::kSpinFrames};
constexpr int kFramesPerRound = 12;

constexpr BoxStyle kCabinet{.fill = theme::kCoral,
                            .radius = 12,
                            .outline = theme::kInk,
                            .outline_width = 2,
                            .fill_bottom = Color::rgb(0xD8483F)};
constexpr Grid kWindows{{14, 20, 222, 76}, 3};
constexpr double kSymbolSide = 46;
constexpr double kSymbolPitch = 52;
constexpr double kShadeHeight = 18;
constexpr int kLights = 13;
constexpr double kLightSide = 9;
constexpr std::array kLightRows{10.5, 105.5};

}  // namespace

void Reels::spin(bool won) {
    platform::RandomSource& random = stage().random;
    const auto first = static_cast<int>(random.integer(0, kSymbolCount - 1));
    const auto other = [&](int least) {
        // For a loss the second reel may repeat the first, as its offset starts at 0. The third
        // has an offset of 1 to 4 and so always differs from the first: symbol 3 with offset 4
        // gives 7 % 5 = 2.
        return won ? first : static_cast<int>(first + random.integer(least, kSymbolCount - 1)) % kSymbolCount;
    };
    const std::array outcome{first, other(0), other(1)};
    for (std::size_t i = 0; i < reels_.size(); ++i) {
        // Later reels travel farther in their longer time: 30, 42 and 54 frames give 3, 4 and 5
        // rounds.
        const int rounds = kStopFrames[i] / kFramesPerRound + 1;
        // The start is cut back to within one round, which shows the same picture because the
        // symbols repeat: a reel resting at 18 starts again from 3.
        reels_[i] = {1.0 * (reels_[i].to % kSymbolCount), rounds * kSymbolCount + outcome[i]};
    }
    frame_ = 0;
    dim();
    stage().device.audio.play("reels");
    // Drops a spin that is still running, or its callback would count each frame a second time.
    spinning_.cancelAll();
    stage().frames.onFrame(spinning_, [this, won] { turn(won); });
}

void Reels::turn(bool won) {
    ++frame_;
    invalidate();
    if (std::ranges::count(kStopFrames, frame_) > 0) stage().device.audio.play("key");
    if (frame_ < kSpinFrames) return;
    // Cancelled before stopped is emitted, so that a listener can start a new spin without having
    // it cancelled here.
    spinning_.cancelAll();
    light(won ? theme::kMint : theme::kRow);
    stopped.emit();
}

void Reels::light(Color color) {
    light_ = color;
    invalidate();
}

double Reels::positionOf(std::size_t reel) const {
    // Held at 1 once the reel's stop frame has passed. As frame_ begins at kSpinFrames, reels that
    // have never spun rest on their first targets.
    const double share = eased(Ease::kSineOut, std::min(1.0 * frame_ / kStopFrames[reel], 1.0));
    return std::lerp(reels_[reel].from, reels_[reel].to, share);
}

void Reels::paint(platform::Painter& painter) const {
    painter.drawBox(contentBounds(), kCabinet);
    for (const double y : kLightRows) {
        for (int i = 0; i < kLights; ++i) {
            // While the reels turn, every third light is white, and the pattern moves one place to
            // the left every four frames.
            const bool flashes = frame_ < kSpinFrames && (i + frame_ / 4) % 3 == 0;
            const Point centre{kWindows.area.x + kWindows.area.width * (i + 0.5) / kLights, y};
            painter.drawBox(Rect::centred({kLightSide, kLightSide}, centre),
                            {flashes ? platform::kWhite : light_, kLightSide / 2, theme::kInk, 1});
        }
    }
    for (std::size_t i = 0; i < reels_.size(); ++i) {
        const Rect window = kWindows.cell(i);
        const Rect inside = window.grown(-theme::kOutline);
        painter.drawBox(window, theme::kPaperBox);
        painter.push({});
        painter.clip(inside);
        const double position = positionOf(i);
        const auto nearest = static_cast<int>(std::lround(position));
        // Three symbols are enough: the next one out is at least 78 from the centre, beyond the
        // window's half height of 38 even with half its own size taken off.
        for (int symbol = nearest - 1; symbol <= nearest + 1; ++symbol) {
            const Point centre = window.centre() + Point{0, (position - symbol) * kSymbolPitch};
            // The added count keeps the index from going negative: near position 0 the symbol
            // before is -1, which becomes 4.
            painter.drawArt(Rect::centred({kSymbolSide, kSymbolSide}, centre),
                            {kSymbols[(symbol + kSymbolCount) % kSymbolCount]});
        }
        const Color dark = theme::kInk.faded(0.5);
        const Color clear = theme::kInk.faded(0);
        painter.drawBox({inside.x, inside.y, inside.width, kShadeHeight},
                        {.fill = dark, .radius = 4, .fill_bottom = clear});
        painter.drawBox({inside.x, inside.bottom() - kShadeHeight, inside.width, kShadeHeight},
                        {.fill = clear, .radius = 4, .fill_bottom = dark});
        painter.pop();
    }
}

}  // namespace quorvale

/*
 * Draws the falling skydiver as one of a few poses in a given gear colour, and builds the opponent
 * from the same figure, slightly see-through and with a name tag. The pose moves on only when
 * flutter is called, so the caller sets the pace.
 */
#include "games/figure.h"

#include <array>

#include "games/faller.h"

namespace quorvale::falling {
namespace {

constexpr Rect kFigureRect = Rect::centred({56, 64});
// The last entry repeats the second, so the limbs swing back through the middle pose instead of
// jumping from the third to the first.
constexpr std::array kPoses{"games/faller_1", "games/faller_2", "games/faller_3", "games/faller_2"};
constexpr int kFramesPerPose = 2;
constexpr Rect kNameRect{-50, 30, 100, 16};
constexpr double kNamePadding = 7;
constexpr double kOpponentAlpha = 0.8;
constexpr Duration kGlideTime = 200ms;

}  // namespace

void Figure::flutter() {
    frame_ = (frame_ + 1) % static_cast<int>(kPoses.size() * kFramesPerPose);
    invalidate();
}

Rect Figure::contentBounds() const {
    return kFigureRect;
}

void Figure::paint(platform::Painter& painter) const {
    painter.drawArt(kFigureRect, {kPoses[frame_ / kFramesPerPose], {gear_}});
}

OpponentFigure::OpponentFigure(Stage& stage, std::string_view name_html)
    : Node(stage), figure_(add<Figure>(Figure::kOpponentColor)) {
    setPosition(Faller::kSpawn);
    figure_.setAlpha(kOpponentAlpha);
    auto& tag = add<Box>(kNameRect, BoxStyle{theme::kInk.faded(0.7), kNameRect.height / 2});
    auto& name = add<TextField>(kNameRect, theme::kBody.sized(10).bolded().centred());
    name.setHtml(name_html);
    // The tag hugs the measured name: a width of 40 gives 54, and anything beyond 100 gives 114.
    const double width = std::min(name.textSize().width, kNameRect.width) + 2 * kNamePadding;
    tag.setRect(Rect::centred({width, kNameRect.height}, kNameRect.centre()));
}

void OpponentFigure::glideTo(double x) {
    // The target is compared with the present x, so this comes before the tween; a target equal to
    // x faces right.
    figure_.face(x >= this->x());
    tween({.x = x}, kGlideTime);
}

}  // namespace quorvale::falling

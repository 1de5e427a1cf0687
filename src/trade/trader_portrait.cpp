/*
 * Stacks a portrait from back to front: the row box, the sky, the grass, the figure and the name.
 * Every rectangle is cut from the one given: at a height of 100 the scene takes 80, of which the
 * lowest 16 are grass.
 */
#include "trade/trader_portrait.h"

#include "common/widgets/stick_figure.h"

namespace quorvale {
namespace {

constexpr double kNameHeight = 20;
constexpr double kGrassHeight = 16;
constexpr double kRadius = 8;
constexpr BoxStyle kSkyBox{.fill = theme::kSkyTop, .radius = kRadius, .fill_bottom = theme::kSkyBottom};

}  // namespace

TraderPortrait::TraderPortrait(Stage& stage, Rect rect, const Trader& trader) : Node(stage) {
    const Rect scene{rect.x, rect.y, rect.width, rect.height - kNameHeight};
    const Rect grass{scene.x, scene.bottom() - kGrassHeight, scene.width, kGrassHeight};
    add<Box>(rect, theme::kRowBox);
    add<Box>(scene, kSkyBox);
    add<Box>(grass, BoxStyle{theme::kMint});
    addAt<StickFigure>(grass.centre(), trader.outfit);
    const Rect name{rect.x + theme::kGap, scene.bottom(), rect.width - 2 * theme::kGap, kNameHeight};
    // The name is HTML, so it can't go in as the field's plain text.
    add<TextField>(name, theme::kStrong.centred()).setHtml(trader.name);
}

}  // namespace quorvale

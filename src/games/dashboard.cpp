/*
 * Builds what lies over the falling game: the counters and power-up displays, the instructions,
 * and the label for a player who is out. Dashboard keeps references to the child nodes made in its
 * constructor, and its show methods copy figures from a CourseState into them, so it holds no game
 * state of its own. Tutorial and SpectatorLabel are filled once, on construction. Rectangles are
 * in canvas coordinates, even for the child of a box.
 */
#include "games/dashboard.h"

#include "common/widgets/icons.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/layout.h"

namespace quorvale::falling {
namespace {

constexpr BoxStyle kGlass{theme::kInk.faded(0.78), 10};
// Clear of the figure, which falls just below them.
constexpr Grid kCounters{{4, 4, 246, 20}, 3};
constexpr double kMarkSide = 16;
constexpr Rect kMeterRect{256, 4, 130, 20};
constexpr Rect kBarRect{282, 10, 94, 8};

constexpr Color kRushColor = Color::rgb(0xFF7A2E);
constexpr double kRushEdge = 70;

constexpr Rect kTutorialRect{70, 284, 460, 104};
constexpr Grid kTips{kTutorialRect.grown(-8), 4};
constexpr double kTipPicture = 46;

constexpr Rect kSpectatorRect{200, 418, 200, 24};

// For the meter's pill, 20 high at x 256, the mark is centred at 256 + 10 + 2 = 268 and spans 260
// to 276, clear of the bar that starts at 282.
Rect markRect(const Rect& pill) {
    return Rect::centred({kMarkSide, kMarkSide}, {pill.x + pill.height / 2 + 2, pill.centre().y});
}

}  // namespace

// Members are initialised in the order the class declares them, so slow_motion_meter_ must stay
// declared before slow_motion_bar_, its child.
Dashboard::Dashboard(Stage& stage)
    : Node(stage),
      adrenaline_overlay_(add()),
      score_(addCounter(0, "score", icon("down", theme::kSky))),
      coins_(addCounter(1, "coins", {"games/coin"})),
      bonus_(addCounter(2, "bonus", {"games/star", {theme::kMint}})),
      slow_motion_meter_(add<Box>(kMeterRect, kGlass)),
      slow_motion_bar_(slow_motion_meter_.add<Box>(kBarRect, BoxStyle{theme::kSky})) {
    setPointerEnabled(false);
    slow_motion_meter_.setName("slow motion meter");
    slow_motion_meter_.add<Sprite>(markRect(kMeterRect), itemArt(infoOf(PowerUp::kSlowMotion).item));
    adrenaline_overlay_.setName("adrenaline overlay");
    // One strip serves both edges: at side -1 it hangs from the right edge, and its negative x
    // scale makes it reach inwards.
    for (const double side : {1.0, -1.0}) {
        adrenaline_overlay_
            .addAt<Sprite>({side > 0 ? 0 : kCanvas.width, 0}, Rect{0, 0, kRushEdge, kCanvas.height},
                           Art{"games/rush", {kRushColor}})
            .setScaleX(side);
    }
}

TextField& Dashboard::addCounter(std::size_t place, const char* name, Art mark) {
    const Rect pill = kCounters.cell(place);
    add<Box>(pill, kGlass).add<Sprite>(markRect(pill), std::move(mark));
    const Rect rest = Rect::between({markRect(pill).right() + 4, pill.y}, {pill.right() - 4, pill.bottom()});
    auto& text = add<TextField>(rest, theme::kStrong.sized(13), "0");
    text.setName(name);
    return text;
}

void Dashboard::showCounters(const CourseState& state) {
    score_.setText(std::to_string(state.score));
    coins_.setText(std::to_string(state.coins_collected));
    bonus_.setText(std::to_string(state.near_miss_bonus));
}

void Dashboard::showPowerUps(const CourseState& state) {
    adrenaline_overlay_.setVisible(state.adrenaline());
    slow_motion_meter_.setVisible(state.slow_motion_left > 0);
    // Starts from the full bar on each call, as scaling the last width would compound. With half
    // the frames left, 94 becomes 47; the 1.0 keeps the division from dropping its fraction.
    Rect bar = kBarRect;
    bar.width *= 1.0 * state.slow_motion_left / CourseState::kSlowMotionFrames;
    slow_motion_bar_.setRect(bar);
}

Tutorial::Tutorial(Stage& stage) : Node(stage) {
    struct Tip {
        const char* picture;
        const char* text;
    };
    constexpr std::array kAllTips{
        Tip{"games/tip_keys", "Steer with the arrows, A and D, or by tilting"},
        Tip{"games/tip_dodge", "Dodge the boxes. A close shave earns 10"},
        Tip{"games/tip_rocket", "A rocket rises where the sign stops"},
        Tip{"games/tip_coins", "Catch the coins and the bonus crate"},
    };
    setPointerEnabled(false);
    setCached(true);
    add<Box>(kTutorialRect, theme::kPanelBox);
    // Each tip takes one column of kTips, so a fifth tip needs a fifth column there.
    for (std::size_t i = 0; i < kAllTips.size(); ++i) {
        const Rect cell = kTips.cell(i);
        const Rect ground{cell.x, cell.y, cell.width, kTipPicture + theme::kGap};
        add<Box>(ground, BoxStyle{theme::kSkyBottom, 7});
        add<Sprite>(Rect::centred({2 * kTipPicture, kTipPicture}, ground.centre()), Art{kAllTips[i].picture});
        add<TextField>(Rect::between({cell.x, ground.bottom() + 2}, {cell.right(), cell.bottom() + 2}),
                       theme::kBody.sized(10).centred().block(), kAllTips[i].text);
    }
}

// Hides the node instead of removing it, since FallingGame calls this again at the spawn after a
// restart.
void Tutorial::fadeOut() {
    tween({.alpha = 0}, 300ms, Ease::kBackOut).then([this] { hide(); });
}

SpectatorLabel::SpectatorLabel(Stage& stage, std::string_view name) : Node(stage) {
    // Each half is (192 - 8) / 2 = 92 wide; the caption is right-aligned so that it ends next to
    // the name.
    const Grid halves{kSpectatorRect.grown(-4), 2, 1, 8};
    add<Box>(kSpectatorRect, kGlass);
    add<TextField>(halves.cell(0), theme::kBody.colored(theme::kMuted).rightAligned(), "Spectator:");
    add<TextField>(halves.cell(1), theme::kStrong, name);
}

}  // namespace quorvale::falling

#include "trade/trading_overlay.h"

#include "common/widgets/waiting_overlay.h"

namespace quorvale {
namespace {

constexpr Rect kPlateRect{-90, -66, 180, 132};
constexpr Point kSpinnerCentre{0, -16};
constexpr double kSpinnerDiameter = 72;
constexpr Rect kArrowsRect{-21, -37, 42, 42};
constexpr Rect kCaptionRect{-80, 28, 160, 26};
// The server makes the exchange in one step and answers at once; a room that is lost says so by its own screen.
constexpr Duration kLongestExchange = 20s;

}  // namespace

TradingOverlay::TradingOverlay(Stage& stage) : Node(stage) {
    setPosition(kCanvas.centre());
    add<Box>(kCanvas.moved(kCanvas.centre() * -1), BoxStyle{theme::kShade});
    add<Box>(kPlateRect, theme::kPanelBox);
    addAt<Spinner>(kSpinnerCentre, kSpinnerDiameter);
    add<Sprite>(kArrowsRect, Art{"trade/swap"});
    add<TextField>(kCaptionRect, theme::kTitle.centred(), "Trading...");
    stage.clock.after(*this, kLongestExchange, [this] { remove(); });
}

}  // namespace quorvale

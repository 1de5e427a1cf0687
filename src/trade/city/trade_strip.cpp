/*
 * Lays a side's items in a row behind a fixed mask and slides the row when it is wider than the
 * view. The wheel, the frame steps and a new render all go through scrollTo(), which clamps the
 * position and updates the marks at both ends.
 */
#include "trade/city/trade_strip.h"

#include <algorithm>

#include "common/widgets/icons.h"
#include "items/item_tile.h"

namespace quorvale {
namespace {

constexpr Rect kView{0, 0, TradeStrip::kSize.width, TradeStrip::kSize.height};
constexpr double kPitch = 50;
constexpr double kTileSide = 44;
constexpr Size kMarkSize{14, 30};
constexpr Size kArrowSize{14, 14};
constexpr double kUsedUpAlpha = 0.5;
constexpr double kPointsPerFrame = 8;

// Returns the inner node, which slides, while the mask stays on its parent; a mask on the row
// would move along with it.
Node& addRow(Node& strip) {
    strip.add<Box>(kView, theme::kWellBox);
    Node& view = strip.add();
    view.setMask(kView);
    return view.add();
}

// Says that there is more on that side.
Node& addMark(Node& strip, std::string_view direction, double x) {
    Node& mark = strip.addAt<Box>({x, kView.height / 2}, Rect::centred(kMarkSize),
                                  BoxStyle{theme::kSun, 5, theme::kInk, theme::kOutline});
    mark.add<Sprite>(Rect::centred(kArrowSize), icon(direction));
    mark.setName("more " + std::string(direction));
    return mark;
}

}  // namespace

TradeStrip::TradeStrip(Stage& stage, double from_y, double to_y)
    : Node(stage),
      from_y_(from_y),
      to_y_(to_y),
      row_(addRow(*this)),
      empty_note_(add<TextField>(kView, theme::kNote.centred(), "Nothing yet")),
      left_mark_(addMark(*this, "left", 0)),
      right_mark_(addMark(*this, "right", kView.width)) {
    wheeled.connect(*this, [this](double distance) { scrollTo(row_.x() + distance); });
}

void TradeStrip::render(const ItemCounts& side) {
    row_.removeChildren();
    double width = 0;
    for (const auto& [code, count] : side) {
        ItemTile& tile = row_.addAt<ItemTile>({width + kPitch / 2, kView.height / 2}, code, count, kTileSide);
        if (count == 0) tile.setAlpha(kUsedUpAlpha);
        width += kPitch;
    }
    empty_note_.setVisible(side.empty());

    // Ten items take 500 points in a view of 390, so the overflow is 110 and the row's x may run
    // from -110 to 0.
    overflow_ = std::max(width - kView.width, 0.0);
    // Cancelled on each render, or the steps would add up and the row would slide faster every
    // time.
    stepping_.cancelAll();
    if (overflow_ > 0) stage().frames.onFrame(stepping_, [this] { step(); });
    // Keeps the place the row was scrolled to, as far as the new overflow allows.
    scrollTo(row_.x());
}

void TradeStrip::step() {
    const Point pointer = fromScene(stage().input.pointer());
    if (pointer.y <= from_y_ || pointer.y >= to_y_) return;
    // Beyond the right end the row moves left to bring later items in, and the reverse on the
    // left.
    if (pointer.x > kView.width) scrollTo(row_.x() - kPointsPerFrame);
    if (pointer.x < 0) scrollTo(row_.x() + kPointsPerFrame);
}

void TradeStrip::scrollTo(double row_x) {
    row_.setX(std::clamp(row_x, -overflow_, 0.0));
    left_mark_.setVisible(row_.x() < 0);
    right_mark_.setVisible(row_.x() > -overflow_);
}

}  // namespace quorvale

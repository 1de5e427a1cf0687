/*
 * Scrolls content inside a masked view, by the wheel or while the pointer is beyond one of two
 * edges. Whoever fills the content has to report its height through setContentHeight, which starts
 * or stops the frame-by-frame stepping. Both ways of scrolling end in scrollTo, which keeps the
 * position in range and the arrows in step with it.
 */
#include "items/hover_scroller.h"

#include <algorithm>

#include "common/widgets/icons.h"

namespace quorvale {
namespace {

constexpr double kPointsPerFrame = 8;
constexpr Size kArrowSize{20, 12};
constexpr double kArrowGap = 7;

// The mask sits on a fixed node and the content on a child of it, so that scrolling moves the
// content and not the opening.
Node& addView(Node& scroller, Size size) {
    const Rect view{0, 0, size.width, size.height};
    scroller.add<Box>(view, theme::kWellBox);
    Node& window = scroller.add();
    window.setMask(view);
    return window.add();
}

Sprite& addArrow(Node& scroller, std::string_view direction, Point centre) {
    Sprite& arrow = scroller.add<Sprite>(Rect::centred(kArrowSize, centre), icon(direction, theme::kSun));
    arrow.setName("more " + std::string(direction));
    arrow.hide();
    return arrow;
}

}  // namespace

HoverScroller::HoverScroller(Stage& stage, const HoverScrolling& scrolling, std::string_view empty_text)
    : Node(stage),
      scrolling_(scrolling),
      content_(addView(*this, scrolling.view)),
      empty_note_(add<TextField>(Rect{0, 0, scrolling.view.width, scrolling.view.height}.grown(-theme::kGap),
                                 theme::kNote.centred().block(), empty_text)),
      up_arrow_(addArrow(*this, "up", {scrolling.view.width / 2, std::min(scrolling.upper_edge, 0.0) - kArrowGap})),
      down_arrow_(
          addArrow(*this, "down",
                   {scrolling.view.width / 2, std::max(scrolling.lower_edge, scrolling.view.height) + kArrowGap})) {
    empty_note_.hide();
    wheeled.connect(*this, [this](double distance) { scrollTo(content_.y() + distance); });
}

void HoverScroller::setContentHeight(double height) {
    content_height_ = height;
    empty_note_.setVisible(content_.children().empty());
    // Without this, a second call would add a second step to each frame and double the speed.
    stepping_.cancelAll();
    if (scrolls()) stage().frames.onFrame(stepping_, [this] { step(); });
    // Stays at the present position, but pulls it back into range if the content has become
    // shorter.
    scrollTo(content_.y());
}

// Moves 8 points a frame, whatever the frame's length: 480 a second at 60 frames. Between the two
// edges the content rests.
void HoverScroller::step() {
    const Point pointer = fromScene(stage().input.pointer());
    if (pointer.x <= scrolling_.from_x || pointer.x >= scrolling_.to_x) return;
    if (pointer.y < scrolling_.upper_edge) scrollTo(content_.y() + kPointsPerFrame);
    if (pointer.y > scrolling_.lower_edge) scrollTo(content_.y() - kPointsPerFrame);
}

void HoverScroller::scrollTo(double content_y) {
    // With 200 kept in view and a height of 500, the position runs from 0 down to -300, and a step
    // from -296 stops at -300 and hides the down arrow. The limit must not be above 0, since
    // std::clamp needs its bounds in order.
    const double lowest = scrolls() ? scrolling_.kept_in_view - content_height_ : 0;
    content_.setY(std::clamp(content_y, lowest, 0.0));
    up_arrow_.setVisible(content_.y() < 0);
    down_arrow_.setVisible(content_.y() > lowest);
}

}  // namespace quorvale

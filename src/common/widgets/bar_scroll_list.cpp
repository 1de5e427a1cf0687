/*
 * Ties a scrolling list to its bar, whose fraction is the one record of how far the list has
 * moved. Dragging and the wheel both end in follow, which places the content, gliding if asked to;
 * update places it again at once from the same fraction.
 */
#include "common/widgets/bar_scroll_list.h"

#include <algorithm>

namespace quorvale {
namespace {

constexpr double kBarRoom = DragScrollBar::kWidth + theme::kGap;
constexpr double kNearlyFull = 10;

}  // namespace

BarScrollList::BarScrollList(Stage& stage, Rect rect, std::string_view empty_text, BarScrolling scrolling)
    : ScrollArea(stage, {rect.x, rect.y, rect.width - kBarRoom, rect.height}, empty_text),
      scrolling_(scrolling),
      bar_(add<DragScrollBar>(Point{rect.width - DragScrollBar::kWidth, 0}, rect.height)) {
    bar_.setVisible(scrolling.always_show_bar);
    bar_.scrolled.connect(*this, [this](double fraction) { follow(fraction); });
    wheeled.connect(*this, [this](double distance) {
        if (!bar_.visible() || range() <= 0) return;
        // With a range of 500, a distance of -50 moves the bar from 0.2 to 0.3. The bar clamps the
        // result, so the next line reads it back.
        bar_.setFraction(bar_.fraction() - distance / range());
        follow(bar_.fraction());
    });
}

void BarScrollList::update() {
    ScrollArea::update();
    bar_.setVisible(scrolling_.always_show_bar || contentHeight() > view_size_.height - kNearlyFull);
    // A glide still under way would move the content off the position set next.
    content().stopTweens();
    content().setY(bar_.visible() ? -range() * bar_.fraction() : 0);
}

double BarScrollList::range() const {
    // Content shorter than the view gives 0, which keeps it at the top.
    return std::max(contentHeight() - view_size_.height + scrolling_.tail, 0.0);
}

void BarScrollList::follow(double fraction) {
    const double y = -range() * fraction;
    if (scrolling_.glide > Duration::zero()) {
        content().tween({.y = y}, scrolling_.glide);
    } else {
        content().setY(y);
    }
}

}  // namespace quorvale

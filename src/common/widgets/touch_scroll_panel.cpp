/*
 * Scrolls a list by dragging its rows or the position mark beside it, and lets it glide on after a
 * quick release. A press starts listening to the stage's pointer, drag() moves the content and
 * measures its speed, and endDrag() stops listening and may start the glide. Movement goes through
 * moveTo(), which keeps content and mark in step.
 */
#include "common/widgets/touch_scroll_panel.h"

#include <algorithm>
#include <cmath>

namespace quorvale {
namespace {

constexpr Duration kGlideTime = 1s;
// A strong ease-out starts at five times its mean speed, so this glide leaves at the finger's speed.
constexpr double kGlideSeconds = platform::toSeconds(kGlideTime) / 5;
constexpr Duration kRestingFinger = 100ms;
// Keeps moves that arrive close together from giving huge speeds: 2 points within 1 ms count as
// 250 points a second, not 2000.
constexpr Duration kShortestSample = 8ms;
constexpr Size kMarkSize{3, 30};
constexpr double kMarkReach = 4;

}  // namespace

TouchScrollPanel::TouchScrollPanel(Stage& stage, Rect view, std::string_view empty_text)
    : ScrollArea(stage, view, empty_text),
      position_mark_(add<Box>(Rect{view.width + 2, 0, kMarkSize.width, kMarkSize.height},
                              BoxStyle{theme::kMuted, kMarkSize.width / 2})) {
    position_mark_.setHitArea(position_mark_.bounds().grown(kMarkReach));
    position_mark_.hide();
    pressed.connect(*this, [this](Point pointer) { beginDrag(pointer); });
}

void TouchScrollPanel::update() {
    ScrollArea::update();
    position_mark_.setVisible(contentHeight() > view_size_.height);
    // Rows may have gone, so this pulls the content back into range and places the mark anew.
    moveTo(content().y());
}

void TouchScrollPanel::scrollToTop() {
    moveTo(0);
}

double TouchScrollPanel::clamped(double content_y) const {
    // A view of 200 with 500 of content allows -300 to 0. With 120 of content the inner min()
    // gives 0 instead of 80, so the bounds stay in order and a short list stays at the top.
    return std::clamp(content_y, std::min(view_size_.height - contentHeight(), 0.0), 0.0);
}

void TouchScrollPanel::beginDrag(Point pointer) {
    // Stops a glide under the finger before the position is noted below.
    moveTo(content().y());
    press_y_ = fromScene(pointer).y;
    content_y_at_press_ = content().y();
    holds_mark_ = fromScene(pointer).x > view_size_.width;
    is_drag_ = false;
    speed_ = 0;
    last_move_ = stage().clock.now();
    dragging_.cancelAll();
    stage().input.pointer_moved.connect(dragging_, [this](Point moved) { drag(moved); });
    stage().input.pointer_released.connect(dragging_, [this] { endDrag(); });
}

void TouchScrollPanel::drag(Point pointer) {
    const double distance = fromScene(pointer).y - press_y_;
    // The threshold counts until the drag has begun; after that, small distances move the list
    // too.
    if (!is_drag_ && (std::abs(distance) < platform::kDragThreshold || contentHeight() <= view_size_.height)) return;
    is_drag_ = true;
    stage().input.cancelTap();
    if (holds_mark_) {
        const double travel = view_size_.height - kMarkSize.height;
        // With a view of 200 and 500 of content, the mark travels 170, so 17 down moves the
        // content 30 up. speed_ stays 0 here, so releasing the mark starts no glide away.
        return moveTo(content_y_at_press_ - distance / travel * (contentHeight() - view_size_.height));
    }

    const double before = content().y();
    moveTo(content_y_at_press_ + distance);
    const Duration now = stage().clock.now();
    // Uses the clamped movement, so pulling past an end counts as standing still.
    const double speed = (content().y() - before) / platform::toSeconds(std::max(now - last_move_, kShortestSample));
    speed_ = (speed_ + speed) / 2;
    last_move_ = now;
}

void TouchScrollPanel::endDrag() {
    dragging_.cancelAll();
    if (is_drag_ && stage().clock.now() - last_move_ < kRestingFinger) {
        // At 600 points a second the glide covers 600 * 0.2 = 120 points, less if the list ends
        // sooner.
        moveTo(content().y() + speed_ * kGlideSeconds, kGlideTime);
    }
}

void TouchScrollPanel::moveTo(double content_y, Duration glide) {
    const double range = contentHeight() - view_size_.height;
    const double y = clamped(content_y);
    const double mark_y = range > 0 ? -y / range * (view_size_.height - kMarkSize.height) : 0;
    const auto move = [glide](Node& node, double to) {
        if (glide > Duration::zero()) {
            node.tween({.y = to}, glide, Ease::kStrongOut);
        } else {
            node.stopTweens();
            node.setY(to);
        }
    };
    move(content(), y);
    move(position_mark_, mark_y);
    // Reports the destination at once, before a glide has arrived there.
    heading.emit(y);
}

}  // namespace quorvale

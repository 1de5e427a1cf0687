/*
 * Keeps the scroll position in the handle's y alone, which fraction and setFraction convert with
 * travel_. A press on the handle starts grab, which runs step on each frame until the pointer is
 * released; step moves the handle and emits scrolled. setFraction emits nothing itself, so an
 * owner can call it without hearing back.
 */
#include "common/widgets/drag_scroll_bar.h"

#include <algorithm>

namespace quorvale {
namespace {

constexpr double kTrackInset = 2;
constexpr double kHandleShare = 0.26;
constexpr double kFingerSlack = 5;

Box& addTrackAndHandle(Node& bar, double height) {
    constexpr double kTrackWidth = DragScrollBar::kWidth - 2 * kTrackInset;
    bar.add<Box>(Rect{kTrackInset, 0, kTrackWidth, height}, BoxStyle{theme::kWell, kTrackWidth / 2});
    return bar.add<Box>(Rect{0, 0, DragScrollBar::kWidth, height * kHandleShare},
                        BoxStyle{theme::kMuted, DragScrollBar::kWidth / 2, theme::kInk, 1});
}

}  // namespace

// travel_ reads the handle's height, so handle_ must be declared before it. A bar 200 high has a
// handle of 52 and a travel of 148.
DragScrollBar::DragScrollBar(Stage& stage, Point top_left, double height)
    : Node(stage), handle_(addTrackAndHandle(*this, height)), travel_(height - handle_.rect().height) {
    setPosition(top_left);
    handle_.setName("scroll handle");
    handle_.setHitArea(handle_.rect().grown(kFingerSlack));
    handle_.entered.connect(*this, [this] { handle_.setFill(theme::kPaper); });
    handle_.left.connect(*this, [this] { handle_.setFill(theme::kMuted); });
    handle_.pressed.connect(*this, [this](Point pointer) { grab(pointer); });
}

void DragScrollBar::setFraction(double fraction) {
    handle_.setY(std::clamp(fraction, 0.0, 1.0) * travel_);
}

void DragScrollBar::grab(Point pointer) {
    // Keeps the handle from jumping to the pointer: at y 40, grabbed at 55, the offset is -15, and
    // a pointer at 75 puts it at 60.
    grab_offset_ = handle_.y() - fromScene(pointer).y;
    dragging_.cancelAll();
    stage().frames.onFrame(dragging_, [this] { step(); });
    // Heard from the stage, since the pointer may have left the bar by the time it is released.
    stage().input.pointer_released.connect(dragging_, [this] { dragging_.cancelAll(); });
}

void DragScrollBar::step() {
    setFraction((fromScene(stage().input.pointer()).y + grab_offset_) / travel_);
    scrolled.emit(fraction());
}

}  // namespace quorvale

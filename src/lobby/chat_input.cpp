/*
 * Runs a cool-down that is counted in frames and shown as a lock over the field, with a shrinking
 * bar and the seconds left. startCooldown() sets the counter and has count() called on each frame
 * until it reaches zero. The lock's visibility is itself the state that coolingDown() reports, so
 * hiding the lock ends the cool-down for callers.
 */
#include "lobby/chat_input.h"

#include <string>

#include "common/widgets/icons.h"

namespace quorvale {
namespace {

constexpr int kCooldownFrames = 90;
constexpr double kBounce = 3;
constexpr Duration kBounceTime = 400ms;

// From the box's right end.
constexpr Rect kLockPill{-42, 5, 37, 18};
constexpr Rect kLockIcon{-37, 8, 12, 12};
constexpr Rect kSeconds{-24, 5, 16, 18};
constexpr double kBarInset = 6;
constexpr double kBarHeight = 2.5;

Node& addLock(Node& input, Rect box) {
    // The origin is the box's right end, so everything in the lock lies at a negative x.
    Node& lock = input.addAt({box.right(), box.y});
    lock.setName("chat lock");
    lock.setPointerEnabled(false);
    lock.add<Box>(Rect{-box.width, 0, box.width, box.height},
                  BoxStyle{theme::kInk.faded(0.2), theme::kPaperBox.radius});
    lock.add<Box>(kLockPill, BoxStyle{theme::kInk, kLockPill.height / 2});
    lock.add<Sprite>(kLockIcon, icon("lock", theme::kSun));
    lock.hide();
    return lock;
}

}  // namespace

ChatInput::ChatInput(Stage& stage, Rect rect)
    : Node(stage),
      field_(addField(*this, rect, "Type a message and press Enter")),
      lock_(addLock(*this, rect)),
      time_bar_(lock_.addAt<Box>({kBarInset - rect.width, rect.height - kBarHeight - 2},
                                 Rect{0, 0, rect.width - 2 * kBarInset, kBarHeight}, BoxStyle{theme::kCoral})),
      seconds_(lock_.add<TextField>(kSeconds, theme::kBody.bolded().centred())) {
    field_.setName("chat input");
}

void ChatInput::takeLine() {
    field_.setText("");
    setY(kBounce);
    tween({.y = 0}, kBounceTime);
}

void ChatInput::startCooldown() {
    // One too many, because count() takes one off at once: the first display is of 90 frames, with
    // a full bar.
    frames_left_ = kCooldownFrames + 1;
    count();
    lock_.show();
    stage().frames.onFrame(counting_, [this] { count(); });
}

void ChatInput::endCooldown() {
    counting_.cancelAll();
    lock_.hide();
}

void ChatInput::count() {
    if (--frames_left_ == 0) return endCooldown();
    const int rate = stage().frames.rate();
    // Rounds up, so the display never shows 0. At 30 frames a second, 90 frames give 3, 60 give 2
    // and the last one still gives 1.
    seconds_.setText(std::to_string((frames_left_ + rate - 1) / rate));
    time_bar_.setScaleX(static_cast<double>(frames_left_) / kCooldownFrames);
}

}  // namespace quorvale

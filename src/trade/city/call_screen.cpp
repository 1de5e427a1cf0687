/*
 * Draws the phone's view of a call from parts that are set one by one, with three dots that light
 * in turn. The dots run on timers held by steps_, so cancelling that owner ends the repeating
 * cycle and the steps still due. CallScreen never starts or stops them itself; its user does so
 * through dots().
 */
#include "trade/city/call_screen.h"

#include <utility>

#include "common/widgets/icons.h"

namespace quorvale {
namespace {

constexpr Rect kDisc{10, 11, 44, 44};
constexpr Rect kHandset = kDisc.grown(-9);
constexpr Rect kNumber{62, 8, 94, 18};
constexpr Rect kLabel{62, 26, 94, 16};
constexpr Point kDotsPosition{63, 47};
constexpr Rect kTalkingNote{101, 44, 55, 13};
constexpr Rect kListeningNote{62, 56, 94, 12};
constexpr Rect kHangUpNote{6, 68, 148, 26};
constexpr TextStyle kNoteStyle = theme::kNote.sized(9);
constexpr double kDotSide = 8;
constexpr double kDotPitch = 13;

constexpr double kDimAlpha = 0.1;
constexpr double kLitAlpha = 0.8;
constexpr Duration kCycleTime = 500ms;
// The last step of a cycle falls at 300 ms, so the dots are dark until the next cycle at 500 ms
// and two cycles never overlap.
constexpr Duration kStepTime = 100ms;

// In the order of CallScreen::State.
constexpr std::string_view kLabels[] = {"Connecting", "Ringing", "Busy", "Offline"};

BoxStyle discStyle(Color color) {
    return {color, kDisc.width / 2};
}

}  // namespace

CallingDots::CallingDots(Stage& stage) : Node(stage) {
    for (std::size_t index = 0; index < dots_.size(); ++index) {
        dots_[index] = &add<Box>(Rect{kDotPitch * index, 0, kDotSide, kDotSide}, BoxStyle{theme::kPaper, kDotSide / 2});
    }
    stop();
}

void CallingDots::start() {
    // A second start would otherwise add a second repeating timer.
    if (std::exchange(running_, true)) return;
    cycle();
    stage().clock.every(steps_, kCycleTime, [this] { cycle(); });
}

void CallingDots::stop() {
    running_ = false;
    steps_.cancelAll();
    // The size is one past the last index, so no dot matches and all are dimmed.
    light(dots_.size());
}

void CallingDots::cycle() {
    light(0);
    // Goes one step past the last dot: 1 and 2 light the second and third, and 3 dims them all.
    for (int step = 1; step <= std::ssize(dots_); ++step) {
        stage().clock.after(steps_, step * kStepTime, [this, step] { light(step); });
    }
}

void CallingDots::light(std::size_t lit) {
    for (std::size_t index = 0; index < dots_.size(); ++index) {
        dots_[index]->setAlpha(index == lit ? kLitAlpha : kDimAlpha);
    }
}

CallScreen::CallScreen(Stage& stage)
    : Node(stage),
      disc_(add<Box>(kDisc, discStyle(theme::kMuted))),
      number_(add<TextField>(kNumber, theme::kHeading)),
      label_(add<TextField>(kLabel, theme::kBody)),
      dots_(addAt<CallingDots>(kDotsPosition)),
      talking_note_(add<TextField>(kTalkingNote, kNoteStyle.bolded().colored(theme::kMint))),
      listening_note_(add<TextField>(kListeningNote, kNoteStyle.colored(theme::kSun), "Your mic is off")) {
    add<TextField>(kHangUpNote, kNoteStyle.centred().block(), "To hang up, go through a door or leave the city.");
    disc_.add<Sprite>(kHandset, icon("phone"));
}

void CallScreen::setState(State state) {
    // The state is the index, so a new state needs its label at the same place in kLabels.
    label_.setText(kLabels[static_cast<int>(state)]);
}

void CallScreen::setTalking(bool talking) {
    disc_.setStyle(discStyle(talking ? theme::kMint : theme::kMuted));
    talking_note_.setText(talking ? "Connected" : "");
}

}  // namespace quorvale

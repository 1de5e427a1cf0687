#include "platform/frame_clock.h"

#include <memory>

namespace quorvale::platform {

void FrameClock::setRate(int frames_per_second) {
    if (frames_per_second == rate_) return;
    rate_ = frames_per_second;
    origin_ = clock_.now();
    next_frame_.cancelAll();
    scheduled_ = false;
    scheduleFrame();
}

void FrameClock::onFrame(const Owner& owner, std::function<void()> step) {
    steps_.connect(owner, std::move(step));
    scheduleFrame();
}

void FrameClock::afterFrames(const Owner& owner, int count, std::function<void()> action) {
    const auto counting = std::make_shared<Owner>();
    onFrame(*counting, [counting, count, done = Callback<>(owner, std::move(action))]() mutable {
        if (--count > 0 && done.alive()) return;
        counting->cancelAll();
        done();
    });
}

void FrameClock::beforeSteps(const Owner& owner, std::function<void()> motion) {
    motions_.connect(owner, std::move(motion));
    scheduleFrame();
}

void FrameClock::scheduleFrame() {
    if (scheduled_ || !(motions_.hasListeners() || steps_.hasListeners())) return;
    scheduled_ = true;
    // A frame's time is rounded down, so one tick is added to count the frame that is running as past.
    const Duration elapsed = clock_.now() - origin_;
    const std::int64_t next = (elapsed + Duration(1)) * rate_ / Duration(1s) + 1;
    clock_.after(next_frame_, Duration(1s) * next / rate_ - elapsed, [this] { runFrame(); });
}

void FrameClock::runFrame() {
    scheduled_ = false;
    const Signal<> steps = steps_;  // A step that a motion registers waits for the next frame.
    motions_.emit();
    steps.emit();
    scheduleFrame();
}

}  // namespace quorvale::platform

#pragma once

#include <cstdint>
#include <functional>

#include "platform/clock.h"
#include "platform/signal.h"

namespace quorvale::platform {

// The frames of one game. While nothing wants them, none are run.
class FrameClock {
public:
    static constexpr int kNormalRate = 24;

    explicit FrameClock(Clock& clock) : clock_(clock), origin_(clock.now()) {}

    int rate() const { return rate_; }
    void setRate(int frames_per_second);

    // Runs `step` every frame from the next one on, after the steps registered earlier.
    void onFrame(const Owner& owner, std::function<void()> step);
    // Runs `action` once, in the `count`th frame from now.
    void afterFrames(const Owner& owner, int count, std::function<void()> action);
    // Like onFrame, but before all of those steps: for the tweens, so that steps see where things are now.
    void beforeSteps(const Owner& owner, std::function<void()> motion);

private:
    void scheduleFrame();
    void runFrame();

    Clock& clock_;
    int rate_ = kNormalRate;
    Duration origin_;  // Frames fall on a grid from here, so that they don't drift.
    bool scheduled_ = false;
    Owner next_frame_;
    Signal<> motions_;
    Signal<> steps_;
};

}  // namespace quorvale::platform

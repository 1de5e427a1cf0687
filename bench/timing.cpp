/*
 * Times work by the steady clock and drives a stage frame by frame. A frame's time can also be set
 * against bare blits made during the same run, so that a budget depends less on the machine's
 * speed.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "bench.h"

namespace quorvale::test {
namespace {

constexpr platform::Size kWindowPixels{1200, 900};
// Each turn of blits leaves the caches cold for the frame after it.
constexpr int kFramesPerBlits = 48;
constexpr int kBlitRounds = 10;

}  // namespace

double Times::percentile(double percent) const {
    std::vector<double> sorted = samples;
    std::ranges::sort(sorted);
    // Picks by nearest rank: of 960 samples, the 99th percentile is the 951st. With no samples,
    // at() throws.
    return sorted.at(static_cast<std::size_t>(std::max(std::ceil(sorted.size() * percent / 100), 1.0)) - 1);
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Times timesOf(int count, const std::function<void()>& work) {
    Times times;
    for (int i = 0; i < count; ++i) times.samples.push_back(millisecondsOf(work));
    return times;
}

FrameTimer::FrameTimer(platform::Stage& stage) : stage_(stage), surface_(stage, kWindowPixels) {
    stage.setQuality(platform::Quality::kHigh);
    // Draws the whole scene once, so that the first timed frame doesn't pay for it.
    surface_.update();
}

platform::Rect FrameTimer::runFrame() {
    // The stage's clock moves by exactly one frame, however long the drawing takes.
    stage_.clock.advance(platform::fromSeconds(1.0 / stage_.frames.rate()));
    stage_.input.updateHover();
    return surface_.update();
}

Times FrameTimer::time(int frames, const std::function<void()>& between) {
    Times times;
    for (int i = 0; i < frames; ++i) {
        if (between) between();
        times.samples.push_back(millisecondsOf([this] { runFrame(); }));
    }
    return times;
}

FrameTimer::OverBareBlits FrameTimer::timeOverBareBlits(int frames, const std::function<void()>& between) {
    Times blits;
    int count = 0;
    Times times = time(frames, [&] {
        // Blits come before frames 0, 48, 96 and so on, so 960 frames give 20 samples spread over
        // the run.
        if (count++ % kFramesPerBlits == 0) blits.samples.push_back(bareBlitsMs(kBlitRounds));
        if (between) between();
    });
    const double ratio = times.median() / blits.median();
    return {std::move(times), ratio};
}

}  // namespace quorvale::test

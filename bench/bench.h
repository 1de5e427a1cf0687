#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_graphics.h"
#include "platform/stage.h"

// A benchmark that runs once, takes its own times, and reports figures:
//
//     MEASURE(CityFrames) {
//         ...
//         report("city_frame_ratio", FrameTimer(game.stage()).time(500).median() / bareBlitsMs(), 5);
//     }
#define MEASURE(name)                                                                                      \
    void measure##name();                                                                                  \
    BENCHMARK_CAPTURE(runOnce, name, measure##name)->Name(#name)->Iterations(1)->Unit(benchmark::kSecond); \
    void measure##name()

namespace quorvale::test {

void runOnce(benchmark::State& state, void (*measure)());

// Adds a figure to the table and to bench.json. It meets its budget if it is no greater.
void report(const std::string& key, double value, double budget);
// The same for a side condition, which only the table shows.
void check(const std::string& key, double value, double budget);

// In real milliseconds. There must be at least one.
struct Times {
    std::vector<double> samples;

    double median() const { return percentile(50); }
    double p99() const { return percentile(99); }
    double worst() const { return percentile(100); }
    double percentile(double percent) const;
};

double millisecondsOf(const std::function<void()>& work);
Times timesOf(int count, const std::function<void()>& work);

// Shows a stage as the window does, at 1200 x 900 and the highest quality. The first picture is painted at once.
class FrameTimer {
public:
    explicit FrameTimer(platform::Stage& stage);

    // Runs one frame of the clock and paints what changed. Returns the part of the canvas that was painted.
    platform::Rect runFrame();
    // `between` runs before each frame and is not timed: for what other players and the server do.
    Times time(int frames, const std::function<void()>& between = {});
    // The same, with the bare blits timed in turns with the frames, so that both meet the machine as busy as it is.
    struct OverBareBlits {
        Times frames;
        double ratio;  // The median frame over the median of the bare blits.
    };
    OverBareBlits timeOverBareBlits(int frames, const std::function<void()>& between = {});

private:
    platform::Stage& stage_;
    platform::QtSurface surface_;
};

// The least that a crowded lobby could cost: copying one background and 44 half-transparent pictures of 160 x 180.
// The median of that many rounds.
double bareBlitsMs(int rounds = 200);

}  // namespace quorvale::test

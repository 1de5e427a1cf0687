#include "support/falling.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "games/arcade.h"

namespace quorvale::test {
namespace {

using falling::Side;
using Steering = std::optional<Side>;

constexpr int kMostFrames = 10 * 60 * falling::kFrameRate;
constexpr int kFramesAhead = 24;

// How long the figure would last if it steered so for `held` frames and then let go.
int framesSurvived(falling::CourseState sky, Steering steering, int held) {
    constexpr double kBerth = 6;
    constexpr double kRocketClimb = 27;
    if (steering) sky.player.press(*steering);
    for (int frame = 0; frame < kFramesAhead; ++frame) {
        if (steering && frame == held) sky.player.release(*steering);
        const Rect body = sky.player.hitBox().grown(kBerth);
        for (falling::Obstacle& box : sky.boxes) {
            box.move(sky.fall_speed);
            if (body.overlaps(box.hitBox())) return frame;
        }
        if (sky.rocket) {
            sky.rocket->position.y -= kRocketClimb;
            if (body.overlaps(sky.rocket->hitBox())) return frame;
        }
        sky.player.steer();
        sky.player.clampRightEdge();
    }
    return kFramesAhead;
}

Steering bestSteering(const falling::CourseState& sky) {
    Steering best;
    int longest = framesSurvived(sky, best, 0);
    const bool on_the_left = sky.player.position().x < kCanvas.centre().x;
    for (const int held : {1, 3, 6, 12}) {
        for (const bool inward : {true, false}) {
            const Side side = inward == on_the_left ? Side::kRight : Side::kLeft;
            if (const int frames = framesSurvived(sky, side, held); frames > longest) {
                longest = frames;
                best = side;
            }
        }
    }
    return best;
}

}  // namespace

const falling::CourseState& skyOf(const Game& game) {
    const falling::FallingGame* open = game.hub.feature<Arcade>().game();
    if (!open) throw std::runtime_error("no falling game is open");
    return open->state();
}

void runFrames(const Game& game, int frames) {
    game.advance(frames * Duration(1s) / falling::kFrameRate);
}

void runUntil(const Game& game, const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("the falling game never got there");
        runFrames(game, 1);
    }
}

void dodgeUntil(const Game& game, const std::function<bool()>& done) {
    std::optional<platform::KeyEvent> held;
    runUntil(game, [&] { return skyOf(game).player.shown; });
    runUntil(game, [&] {
        if (held) game.keyUp(*std::exchange(held, std::nullopt));
        if (done()) return true;
        if (!skyOf(game).player.shown) throw std::runtime_error("the figure was hit");
        if (const Steering side = bestSteering(skyOf(game))) {
            held = {side == Side::kRight ? platform::Key::kRight : platform::Key::kLeft};
            game.keyDown(*held);
        }
        return false;
    });
}

}  // namespace quorvale::test

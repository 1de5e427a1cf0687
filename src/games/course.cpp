/*
 * Runs the falling game one frame per step(): it moves things, keeps the score, tests for hits and
 * reports events through signals. spawn() seeds random_, and until then no frame runs. runFrame()
 * takes its parts in a fixed order, and a hit or a blasted rocket ends the frame early. Deaths go
 * through onPlayerDeath(), which ends the run once neither figure is shown. All chance comes from
 * the one generator, so adding, removing or moving a draw changes what is drawn after it.
 */
#include "games/course.h"

#include <cmath>

namespace quorvale::falling {
namespace {

constexpr double kBaseFallSpeed = 14;
constexpr double kScorePerSpeed = 800;
constexpr double kSlowMotionFactor = 0.5;
constexpr double kAdrenalineFactor = 3.5;

constexpr int kFirstObstacleDelay = 30;
constexpr int kCloudDelay = 45;
constexpr int kCrateRollDelay = 500;
constexpr int kRocketsPerThousand = 87;
constexpr int kCoinsPerHundred = 21;
constexpr int kCrateCoins = 300;

constexpr double kRocketStartY = 1500;
constexpr double kRocketFlySpeed = 27;
constexpr Point kRocketNozzle{0, 50};

// Things are dropped once they have risen this far.
constexpr double kNearTop = -100;
constexpr double kFarTop = -200;

// A near miss is a box that has just passed the figure's height: between these distances above it, and this close.
constexpr double kJustPassed = 8;
constexpr double kLongPassed = 24;
constexpr double kNearMissReach = 60;

}  // namespace

Course::Course(Mode mode, std::int32_t seed, CourseState state) : mode_(mode) {
    // spawn() comes first for the generator and the timers; the state it sets is then replaced by
    // the one handed in.
    spawn(seed);
    state_ = std::move(state);
}

void Course::spawn(std::int32_t seed) {
    random_.emplace(seed);
    state_.player = {};
    state_.player.shown = true;
    state_.opponent_shown = mode_ == Mode::kDuel;
    state_.boxes.clear();
    state_.warning = {};
    state_.score = state_.near_miss_bonus = state_.coins_collected = 0;
    state_.fall_speed = kBaseFallSpeed;
    state_.dead = state_.slow_motion = false;
    state_.adrenaline_left = 0;
    enemy_timer_ = kFirstObstacleDelay;
    frames_since_crate_roll_ = 0;
}

void Course::clearForRestart() {
    state_.clouds.clear();
    state_.boxes.clear();
    state_.coins.clear();
    state_.score = state_.near_miss_bonus = state_.coins_collected = 0;
}

void Course::press(Side side) {
    if (!state_.dead) state_.player.press(side);
}

void Course::release(Side side) {
    if (!state_.dead) state_.player.release(side);
}

void Course::use(PowerUp power_up) {
    switch (power_up) {
        case PowerUp::kBombWave: state_.bomb_wave = {state_.player.position(), 0}; break;
        case PowerUp::kSlowMotion:
            state_.slow_motion = true;
            // A meter that is still running is not refilled: used with 40 frames left, slow motion
            // ends after those 40.
            if (state_.slow_motion_left == 0) state_.slow_motion_left = CourseState::kSlowMotionFrames;
            break;
        case PowerUp::kAdrenaline: state_.adrenaline_left = kAdrenalineFrames; break;
    }
}

void Course::showOpponentWave() {
    state_.opponent_wave = {{state_.opponent_x, Faller::kSpawn.y}, 0};
}

void Course::killOpponent(std::optional<std::size_t> box_index) {
    // Must be cleared before onPlayerDeath(), which ends the run only if it finds both figures
    // gone.
    state_.opponent_shown = false;
    if (box_index && *box_index < state_.boxes.size()) state_.boxes[*box_index].knock(*random_);
    onPlayerDeath();
}

void Course::step() {
    if (started()) {
        runFrame();
        // Runs even when runFrame() returned early.
        state_.player.clampRightEdge();
    }
    for (BombWave* wave : {&state_.bomb_wave, &state_.opponent_wave}) {
        if (wave->playing()) ++wave->frame;
    }
    if (state_.slow_motion_left > 0 && --state_.slow_motion_left == 0) state_.slow_motion = false;
}

void Course::runFrame() {
    countDownToObstacle();
    countUpToCloud();
    moveCrate();
    moveBoxesAndClouds();
    if (!state_.dead) {
        scoreFrame();
        if (!meetBoxes()) return;
    }
    if (!flyRocket()) return;
    runWarning();
    moveSmokeAndCoins();
    state_.player.steer();
}

void Course::countDownToObstacle() {
    // The test reads the timer before lowering it: from 30, 31 calls return here and the 32nd goes
    // on. After a death the timer still restarts, but nothing is set up.
    if (enemy_timer_-- >= 0) return;
    if (!state_.dead) enemySetup();
    enemy_timer_ = obstacleDelay(state_.score);
}

void Course::enemySetup() {
    // The roll stands first so that it is drawn whatever the state. A rocket's roll gives a box
    // instead while a rocket or warning is under way, and gives neither during adrenaline.
    if (random_->nextMax(1000) >= kRocketsPerThousand || state_.rocket || state_.warning.frames_left > 0) {
        state_.boxes.push_back(Obstacle::draw(*random_));
    } else if (!state_.adrenaline()) {
        state_.warning = RocketWarning::draw(*random_);
        warning_started.emit();
    }
    if (random_->nextMax(100) >= 100 - kCoinsPerHundred) state_.coins.push_back(Coin::draw(*random_));
}

void Course::countUpToCloud() {
    // Counts 0 to 44 return, so a cloud comes on every 46th frame.
    if (frames_since_cloud_++ < kCloudDelay) return;
    frames_since_cloud_ = 0;
    state_.clouds.push_back(Cloud::draw(*random_));
}

void Course::moveCrate() {
    std::optional<BonusCrate>& crate = state_.crate;
    if (!crate) return;
    crate->position.y -= state_.fall_speed / 3;
    if (state_.player.hitBox().overlaps(crate->hitBox())) {
        state_.coins_collected += kCrateCoins;
        crate.reset();
        crate_caught.emit();
    } else if (crate->position.y < kFarTop) {
        crate.reset();
    }
}

void Course::moveBoxesAndClouds() {
    for (Obstacle& box : state_.boxes) box.move(state_.fall_speed);
    std::erase_if(state_.boxes, [](const Obstacle& box) { return box.position.y < kNearTop; });
    for (Cloud& cloud : state_.clouds) cloud.position.y -= cloud.speed;
    std::erase_if(state_.clouds, [](const Cloud& cloud) { return cloud.position.y < kFarTop; });
}

void Course::scoreFrame() {
    const bool rushing = state_.adrenaline();
    const double factor = rushing ? kAdrenalineFactor : state_.slow_motion ? kSlowMotionFactor : 1;
    state_.score += rushing ? kAdrenalineScore : 1;
    // At score 4000 the speed is 14 + 5 = 19, or 9.5 in slow motion and 66.5 with adrenaline,
    // which wins over slow motion. Boxes have already moved this frame and take the new speed on
    // the next; smoke and coins use it in this one.
    state_.fall_speed = (kBaseFallSpeed + state_.score / kScorePerSpeed) * factor;
    if (rushing) --state_.adrenaline_left;

    if (frames_since_crate_roll_++ < kCrateRollDelay) return;
    frames_since_crate_roll_ = 0;
    // The draw stands before the crate test, so it is made even when a crate is already there.
    if (random_->nextMax(3) == 2 && !state_.crate) state_.crate = BonusCrate::draw(*random_);
}

bool Course::meetBoxes() {
    std::vector<Obstacle>& boxes = state_.boxes;
    for (auto box = boxes.begin(); box != boxes.end();) {
        // A hit is tested before the blast, so a wave does not save the figure from a box it
        // already touches. A figure that is gone still ends the frame here, but without a signal
        // or a second death.
        if (!state_.adrenaline() && state_.player.hitBox().overlaps(box->hitBox())) {
            if (state_.player.shown) {
                state_.player.shown = false;
                box->knock(*random_);
                hit_by_box.emit(box - boxes.begin());
                onPlayerDeath();
            }
            return false;
        }
        countNearMiss(*box);
        if (state_.bomb_wave.reaches(box->bounds())) {
            blasted.emit(box->position);
            // erase() returns the box that follows, so the iterator advances only in the other
            // branch.
            box = boxes.erase(box);
        } else {
            ++box;
        }
    }
    return true;
}

void Course::countNearMiss(Obstacle& box) {
    if (box.so_close || state_.adrenaline() || !state_.player.shown) return;
    const Point figure = state_.player.position();
    // With the figure at y 300, the box must lie between 276 and 292, both ends excluded.
    const bool just_passed = box.position.y > figure.y - kLongPassed && box.position.y < figure.y - kJustPassed;
    if (!just_passed || std::abs(box.position.x - figure.x) >= kNearMissReach) return;
    // Keeps the box from counting again if it is still in the band on the next frame.
    box.so_close = true;
    state_.near_miss_bonus += kNearMissBonus;
    near_missed.emit({box.position.x, figure.y});
}

bool Course::flyRocket() {
    if (!state_.rocket) return true;
    state_.rocket->position.y -= kRocketFlySpeed;
    // A copy, because its position is still needed after reset() has destroyed the original.
    const Rocket rocket = *state_.rocket;
    state_.smoke.push_back(Smoke::draw(*random_, rocket.position + kRocketNozzle));

    if (!state_.dead && !state_.adrenaline() && state_.player.hitBox().overlaps(rocket.hitBox())) {
        if (state_.player.shown) {
            state_.player.shown = false;
            state_.rocket.reset();
            hit_by_rocket.emit(rocket.position);
            onPlayerDeath();
        }
        return false;
    }
    if (state_.bomb_wave.reaches(rocket.hitBox())) {
        state_.rocket.reset();
        blasted.emit(rocket.position);
        return false;
    }
    // Launched at 1500 and rising 27 a frame, a rocket is dropped after 63 frames, at 1500 - 1701
    // = -201.
    if (rocket.position.y < kFarTop) state_.rocket.reset();
    return true;
}

void Course::runWarning() {
    RocketWarning& warning = state_.warning;
    if (warning.frames_left == 0) return;
    --warning.frames_left;
    warning.follow(state_.player.shown ? state_.player.position().x : state_.opponent_x);
    if (warning.frames_left <= RocketWarning::kFramesLeftAtLaunch && !state_.rocket) {
        state_.rocket = Rocket{{warning.x, kRocketStartY}};
        rocket_launched.emit();
    }
    // The rocket follows the warning sideways for as long as the warning lasts, then flies
    // straight up.
    if (state_.rocket) state_.rocket->position.x = warning.x;
}

void Course::moveSmokeAndCoins() {
    for (Smoke& puff : state_.smoke) puff.move(state_.fall_speed);
    std::erase_if(state_.smoke, [](const Smoke& puff) { return puff.alpha <= 0; });

    for (Coin& coin : state_.coins) coin.position.y -= state_.fall_speed / 2;
    // Caught coins go first, so that those leaving at the top are not counted. Several caught in
    // one frame give one signal.
    const auto caught = std::erase_if(
        state_.coins, [&](const Coin& coin) { return !state_.dead && state_.player.hitBox().overlaps(coin.hitBox()); });
    std::erase_if(state_.coins, [](const Coin& coin) { return coin.position.y <= kNearTop; });
    state_.coins_collected += static_cast<int>(caught);
    if (caught > 0) coin_collected.emit();
}

void Course::onPlayerDeath() {
    if (state_.player.shown || state_.opponent_shown) return;
    state_.dead = true;
    // Added before the signal, so that listeners read the final score.
    state_.score += state_.near_miss_bonus;
    ended.emit();
}

}  // namespace quorvale::falling

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/falling_rules.h"
#include "games/sky_things.h"
#include "platform/signal.h"

namespace quorvale::falling {

// Everything that there is to see of the falling game.
struct CourseState {
    static constexpr int kSlowMotionFrames = 179;

    Faller player;
    bool opponent_shown = false;
    double opponent_x = Faller::kSpawn.x;

    std::vector<Obstacle> boxes;  // Oldest first: a duel names a box by its place here.
    std::vector<Cloud> clouds;
    std::vector<Smoke> smoke;
    std::vector<Coin> coins;
    std::optional<BonusCrate> crate;
    std::optional<Rocket> rocket;
    RocketWarning warning;
    BombWave bomb_wave;
    BombWave opponent_wave;  // Clears nothing here.

    int score = 0;  // Takes in the bonus when the run ends.
    int near_miss_bonus = 0;
    int coins_collected = 0;
    double fall_speed = 0;
    // The run is over. In a duel that is only when both figures have gone.
    bool dead = false;

    bool slow_motion = false;
    int slow_motion_left = 0;  // Of the meter, which runs on through a death and a spawn.
    int adrenaline_left = 0;

    bool adrenaline() const { return adrenaline_left > 0; }
};

// The falling game's rules, without a scene: call step once a frame, and read the state. The order of what happens
// in a frame decides the order of the generator's draws, on which both games of a duel must agree.
class Course {
public:
    enum class Mode { kSingle, kDuel };

    // An empty sky, until the first spawn.
    explicit Course(Mode mode) : mode_(mode) {}
    // A run that has just spawned into this state.
    Course(Mode mode, std::int32_t seed, CourseState state);

    const CourseState& state() const { return state_; }
    bool started() const { return random_.has_value(); }

    void spawn(std::int32_t seed);
    void step();
    // Between two single-player runs. The rocket, its smoke and the crate finish their course.
    void clearForRestart();

    // Both do nothing once the run is over.
    void press(Side side);
    void release(Side side);
    void use(PowerUp power_up);

    void moveOpponent(double x) { state_.opponent_x = x; }
    void showOpponentWave();
    // Only while the opponent is shown. An index that names no box knocks none.
    void killOpponent(std::optional<std::size_t> box_index);

    platform::Signal<Point> near_missed;
    platform::Signal<> coin_collected;
    platform::Signal<> crate_caught;
    platform::Signal<> warning_started;
    platform::Signal<> rocket_launched;
    // What the bomb wave cleared, and where.
    platform::Signal<Point> blasted;
    // The own figure's death: by the box at that index, or by the rocket at that place.
    platform::Signal<std::size_t> hit_by_box;
    platform::Signal<Point> hit_by_rocket;
    // After the death that ends the run.
    platform::Signal<> ended;

private:
    void runFrame();
    void countDownToObstacle();
    void enemySetup();
    void countUpToCloud();
    void moveCrate();
    void moveBoxesAndClouds();
    void scoreFrame();
    // These two return false if the frame ends with them.
    bool meetBoxes();
    bool flyRocket();
    void countNearMiss(Obstacle& box);
    void runWarning();
    void moveSmokeAndCoins();
    void onPlayerDeath();

    Mode mode_;
    CourseState state_;
    std::optional<Random> random_;
    int enemy_timer_ = 0;
    int frames_since_cloud_ = 0;  // Runs on from one run to the next.
    int frames_since_crate_roll_ = 0;
};

}  // namespace quorvale::falling

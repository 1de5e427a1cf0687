/*
 * Steps a falling game frame by frame and compares its state with exact numbers. A run follows
 * from its seed, starting state and calls, so one additional random draw would shift what comes
 * after it. The helpers give two starting points: a visible figure at rest, which can be hit, and
 * a hidden one for long runs. Larger y values lie lower.
 */
#include "games/course.h"

#include <gmock/gmock.h>

#include <set>

namespace quorvale::falling {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using Mode = Course::Mode;

void run(Course& course, int frames) {
    for (int i = 0; i < frames; ++i) course.step();
}

// The figure hangs still at the left wall.
CourseState hanging() {
    // Left is held for ten steers, 0 to 9, because the release comes before the steer of round 10.
    // The other 990 let the swing die away.
    CourseState state;
    for (int i = 0; i < 1000; ++i) {
        if (i == 0) state.player.press(Side::kLeft);
        if (i == 10) state.player.release(Side::kLeft);
        state.player.steer();
    }
    state.player.shown = true;
    state.fall_speed = 14;
    return state;
}

// A duel that never ends, seen by a figure that nothing can kill.
CourseState watching(int score = 0) {
    CourseState state = hanging();
    state.player.shown = false;
    state.opponent_shown = true;
    state.opponent_x = 400;
    state.score = score;
    return state;
}

Obstacle boxAt(Point position, double speed = 0) {
    return {.position = position, .speed = speed};
}

TEST(Random, GivesTheSameValuesForEverySeed) {
    struct Case {
        std::int32_t seed, first, second, thousandth;
    };
    // Seeds 1 and -1 give the same values. Seeds 0 and INT32_MAX share their first two but not the
    // thousandth, so checking the start alone would not tell them apart.
    for (const Case& each :
         {Case{0, 1559595546, 1755192844, 1297201354}, Case{1, 534011718, 237820880, 88617824},
          Case{-1, 534011718, 237820880, 88617824}, Case{161803399, 613510103, 1016357251, 1375283506},
          Case{INT32_MAX, 1559595546, 1755192844, 1295831522}, Case{INT32_MIN, 534011718, 237820880, 87247992}}) {
        Random random(each.seed);
        std::vector<std::int32_t> values(1000);
        for (std::int32_t& value : values) value = random.nextMax(INT32_MAX);
        EXPECT_THAT((std::array{values[0], values[1], values[999]}),
                    ElementsAre(each.first, each.second, each.thousandth))
            << each.seed;
    }
}

TEST(Random, ScalesToItsBound) {
    Random random(1);
    // A bound of 0 still uses up a value, while the refused -1 does not: the first value of seed
    // 1, 534011718, would scale to 248, but the sequence below begins with the second, 237820880,
    // which scales to 110.
    EXPECT_EQ(random.nextMax(0), 0);
    EXPECT_THROW(random.nextMax(-1), std::invalid_argument);
    for (const int expected : {110, 467, 771, 657, 432, 354, 943, 101, 642}) EXPECT_EQ(random.nextMax(1000), expected);
}

TEST(Course, FirstRunIsAlwaysTheSame) {
    Course course(Mode::kSingle);
    course.spawn(1);
    const CourseState& sky = course.state();
    const auto expect_box = [&](double x, double rotation, double spin, int picture) {
        const Obstacle& box = sky.boxes.back();
        EXPECT_EQ(box.position.x - Obstacle::kOrigin.x, x);
        // A new box has already turned once when first seen: 168 - 1 = 167.
        EXPECT_EQ(box.rotation, rotation + spin);
        EXPECT_EQ(box.spin, spin);
        EXPECT_DOUBLE_EQ(box.speed, 0.8);
        EXPECT_EQ(box.picture, picture);
    };
    run(course, 31);
    EXPECT_TRUE(sky.boxes.empty());
    run(course, 1);
    ASSERT_EQ(sky.boxes.size(), 1);
    expect_box(-248, 168, -1, 6);
    run(course, 13);
    EXPECT_TRUE(sky.clouds.empty());
    run(course, 1);
    EXPECT_THAT(sky.clouds, ElementsAre(Cloud{{707, 699}, 0.5, 13, 1}));
    run(course, 13);
    ASSERT_EQ(sky.boxes.size(), 2);
    expect_box(-101, 356, 0, 4);
    EXPECT_TRUE(sky.coins.empty());
}

TEST(Course, ObstaclesComeSoonerAsTheScoreGrows) {
    // The intervals fit 27 less a two-hundredth of the score, rounded, and at least 1: 4899 gives
    // 27 - 24 = 3, 4900 gives 27 - 25 = 2.
    for (const auto& [score, interval] : {std::pair(99, 27), {100, 26}, {4899, 3}, {4900, 2}, {5100, 1}, {9000, 1}}) {
        // The first box comes in step 32, after 31 steps have each added a point, so the score has
        // then reached the value of the case.
        CourseState state = watching(score - 31);
        state.warning = {.x = 400, .frames_left = RocketWarning::kFrames};  // So that every event makes a box.
        Course course(Mode::kDuel, 7, state);
        run(course, 32 + interval - 1);
        EXPECT_EQ(course.state().boxes.size(), 1) << score;
        course.step();
        EXPECT_EQ(course.state().boxes.size(), 2) << score;
    }
}

TEST(Course, ARocketHomesUntilItsWarningEnds) {
    CourseState state = watching();
    state.warning = {.x = 700, .frames_left = RocketWarning::kFrames};
    Course course(Mode::kDuel, 4, state);  // No box touches the hidden figure, which would end frames early.
    const CourseState& sky = course.state();
    run(course, 61);
    EXPECT_FALSE(sky.rocket);
    run(course, 1);
    EXPECT_EQ(sky.rocket.value().position, (Point{700 - 62 * 4, 1500}));
    run(course, 33);
    EXPECT_EQ(sky.warning.frames_left, 0);
    course.moveOpponent(100);
    run(course, 29);
    // The aim stopped at 700 - 73 * 4 = 408, within 8 of the opponent, and the move to 100 came
    // after the warning had ended. The rocket has climbed 27 a frame for 33 + 29 frames.
    EXPECT_EQ(sky.rocket.value().position, (Point{408, 1500 - 62 * 27}));
    run(course, 1);
    EXPECT_FALSE(sky.rocket);
    run(course, 51);
    EXPECT_TRUE(sky.smoke.empty());
}

TEST(Course, SteeringPressesOnTheRightEdgeAndIsCutByTheLeftWall) {
    Course course(Mode::kSingle);
    course.spawn(1);
    const Faller& player = course.state().player;
    course.step();
    EXPECT_EQ(player.position(), (Point{50, 60}));
    EXPECT_DOUBLE_EQ(player.swing(), 10 * 0.97 * 0.3);

    course.press(Side::kRight);
    run(course, 45);
    course.press(Side::kLeft);
    course.release(Side::kLeft);  // Right is still held, yet left goes on steering.
    // Each step adds a push of -3 and keeps 0.97 of the result: (10.26 - 3) * 0.97 = 7.04. The
    // figure stays at the edge until the swing turns negative.
    for (const double swing : {10.26, 7.04, 3.92, 0.90}) {
        course.step();
        EXPECT_EQ(player.position().x, 555);
        EXPECT_THAT(player.swing(), DoubleNear(swing, 0.01));
    }
    course.step();
    EXPECT_LT(player.position().x, 555);
    EXPECT_FALSE(player.facesRight());

    course.release(Side::kRight);
    course.step();
    // Letting go of right ends the push to the left too, so the swing merely fades.
    EXPECT_THAT(player.swing(), DoubleNear(-2.04 * 0.97, 0.01));
}

TEST(Course, AKeyHeldAtDeathDoesNotStickInTheNextRun) {
    CourseState state = hanging();
    state.boxes = {boxAt({50, 60})};
    Course course(Mode::kSingle, 1, state);
    course.press(Side::kLeft);
    course.step();
    // The release arrives while the figure is dead. If left still counted as held, it would keep
    // the tapped right steering, as a held right does for left in the test above, and the swing
    // would climb past 3.
    course.release(Side::kLeft);
    course.spawn(1);
    course.press(Side::kRight);
    course.release(Side::kRight);
    run(course, 20);
    EXPECT_LT(course.state().player.swing(), 3);
}

TEST(Course, PowerUpsChangeSpeedAndScoreForTheirTime) {
    struct Case {
        std::vector<PowerUp> used;
        int frames, score;
        double factor;
    };
    // Adrenaline triples the points for 200 frames and overrides slow motion, which halves the
    // speed but leaves the score alone. In the fourth case the speed is (14 + 600 / 800) * 3.5 =
    // 51.625.
    const Case cases[] = {
        {{}, 100, 100, 1},
        {{PowerUp::kSlowMotion}, 179, 179, 0.5},
        {{PowerUp::kSlowMotion}, 180, 180, 1},
        {{PowerUp::kAdrenaline}, 200, 600, 3.5},
        {{PowerUp::kAdrenaline}, 201, 601, 1},
        {{PowerUp::kAdrenaline, PowerUp::kSlowMotion}, 100, 300, 3.5},
        {{PowerUp::kAdrenaline, PowerUp::kSlowMotion}, 201, 601, 1},
    };
    for (const Case& each : cases) {
        Course course(Mode::kDuel, 1, watching());
        for (const PowerUp power_up : each.used) course.use(power_up);
        run(course, each.frames);
        EXPECT_EQ(course.state().score, each.score);
        EXPECT_DOUBLE_EQ(course.state().fall_speed, (14 + each.score / 800.0) * each.factor) << each.frames;
    }
}

TEST(Course, AdrenalineProtectsUntilItsLastFrame) {
    CourseState state = hanging();
    // At speed 0 the box stays on the figure, ready to kill as soon as the protection ends in
    // frame 200, which still earns three points.
    state.boxes = {boxAt({50, 45})};
    state.rocket = Rocket{{50, 300}};
    Course course(Mode::kSingle, 1, state);
    course.use(PowerUp::kAdrenaline);
    run(course, 199);
    EXPECT_FALSE(course.state().dead);
    EXPECT_EQ(course.state().warning.frames_left, 0);
    course.step();
    EXPECT_TRUE(course.state().dead);
    EXPECT_EQ(course.state().score, 600);
}

TEST(Course, TheBombWaveClearsWhatItReachesButTheOpponentsNothing) {
    CourseState state = hanging();
    state.opponent_x = 200;
    // The first two boxes lie about 205 and 420 from the figure at (50, 60), the third about 605,
    // which the wave does not reach in 25 frames.
    state.boxes = {boxAt({200, 200}), boxAt({300, 400}), boxAt({640, 200})};
    state.rocket = Rocket{{300, 900}};
    Course cleared(Mode::kSingle, 1, state);
    Course untouched(Mode::kDuel, 1, state);
    cleared.use(PowerUp::kBombWave);
    untouched.showOpponentWave();
    run(cleared, 25);
    run(untouched, 25);
    EXPECT_THAT(cleared.state().boxes, ElementsAre(state.boxes[2]));
    EXPECT_FALSE(cleared.state().rocket);
    EXPECT_EQ(untouched.state().boxes, state.boxes);
    EXPECT_TRUE(untouched.state().rocket);
}

TEST(Course, NearMissesCountOnceAndJoinTheScoreAtDeath) {
    CourseState state = hanging();
    // The third box comes up and ends the run at 22 points, so the remaining frames add nothing.
    // The first two pass 59 and 60 to the side, and together they yield a single bonus of 10.
    state.boxes = {boxAt({109, 70}, 0.2), boxAt({110, 70}, 0.2), boxAt({50, 400}, 1)};
    state.coins = {{{55, 120}}, {{200, 120}}};
    state.crate = BonusCrate{{60, 160}};
    Course course(Mode::kSingle, 1, state);
    run(course, 30);
    const CourseState& sky = course.state();
    EXPECT_TRUE(sky.dead);
    EXPECT_EQ(sky.near_miss_bonus, 10);
    EXPECT_EQ(sky.score, 22 + 10);
    // The near coin and the crate make 301; the coin at x 200 is out of reach.
    EXPECT_EQ(sky.coins_collected, 301);
    EXPECT_TRUE(sky.boxes[2].dented);
}

TEST(Course, DeathByABoxTakesThreeDrawsAndByARocketOnlyItsSmokes) {
    const auto cloud_after = [](int draws) {
        Random random(1);
        // Even a bound of 0 advances the sequence, so this skips the draws made before the cloud.
        for (int i = 0; i < draws; ++i) random.nextMax(0);
        return Cloud::draw(random).position.x;
    };
    CourseState by_box = hanging();
    by_box.boxes = {boxAt({50, 60})};
    CourseState by_rocket = hanging();
    by_rocket.rocket = Rocket{{50, 100}};
    for (const auto& [state, draws] : {std::pair(by_box, 3), std::pair(by_rocket, 4)}) {
        Course course(Mode::kSingle, 1, state);
        run(course, 46);
        EXPECT_TRUE(course.state().dead);
        EXPECT_EQ(course.state().clouds.at(0).position.x, cloud_after(draws));
    }
}

TEST(Course, StaysSmallAndWithinWhatTheServerAccepts) {
    Course course(Mode::kDuel, 42, watching());
    course.use(PowerUp::kAdrenaline);
    const CourseState& sky = course.state();
    std::set<int> pictures;
    int boxes = 0;
    bool saw_crate = false;
    for (int frame = 1; frame <= 8000; ++frame) {
        course.step();
        // Only a box made in this frame is still that low.
        if (!sky.boxes.empty() && sky.boxes.back().position.y > Obstacle::kOrigin.y - sky.fall_speed * 1.2) {
            ++boxes;
            pictures.insert(sky.boxes.back().picture);
        }
        saw_crate |= sky.crate.has_value();
        // Counts each box as a near miss, the most that these boxes could add to the score.
        ASSERT_LE(sky.score + boxes * kNearMissBonus, highestTotal(frame)) << frame;
        // Over 8000 frames this holds only if old objects are removed again.
        ASSERT_LT(sky.boxes.size() + sky.clouds.size() + sky.smoke.size() + sky.coins.size(), 160);
    }
    EXPECT_EQ(pictures.size(), Obstacle::kPictures);
    EXPECT_TRUE(saw_crate);
}

}  // namespace
}  // namespace quorvale::falling

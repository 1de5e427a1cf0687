/*
 * Checks the tree of nodes and what drives it: tweens, frames, pointer and keyboard input, damage
 * and colours. Each test builds its own Scene and moves its clock by hand, so times and positions
 * can be compared exactly and no test waits in real time. Input goes in through the scene's taps,
 * drags and keys, and its effects are read from the nodes, from strings that the handlers append
 * to, or from the stage.
 */
#include "support/scene.h"

#include <gmock/gmock.h>

#include "platform/text/input_field.h"

namespace quorvale::test {
namespace {

using platform::Key;

constexpr BoxStyle kRed{Color::rgb(0xFF0000)};
constexpr Rect kSquare{0, 0, 100, 100};

// At 490 ms of 1 s the curve 1 - 2^(-10t) gives 1 - 2^(-4.9), so x is about 96.65. At its end the
// curve would reach only 99.9, yet x must be exactly 100. The tween began at 10 ms and completes
// at 1010 ms, though the clock is moved on to 1500.
TEST(Tweens, EaseOutExponentiallyAndCompleteOnTime) {
    Scene scene;
    Node& node = scene.root().add();
    scene.advance(10ms);
    Duration completed{};
    node.tween({.x = 100}, 1s).then([&] { completed = scene.clock.now(); });

    scene.advance(490ms);
    EXPECT_NEAR(node.x(), 100 * (1 - std::exp2(-4.9)), 1e-9);
    scene.advance(1s);
    EXPECT_EQ(node.x(), 100);
    EXPECT_EQ(completed, 1010ms);
    EXPECT_EQ(scene.clock.nextDue(), std::nullopt) << "frames must stop with the last tween";
}

// The third tween takes x from the first and alpha from the second. The first still has y and
// completes; the second has nothing left and never does. The fourth waits 500 ms, so at 400 ms x
// is still the third's -5, and it ends at 7.
TEST(Tweens, TakeOverPropertyByProperty) {
    Scene scene;
    Node& node = scene.root().add();
    std::string completed;
    node.tween({.x = 100, .y = 100}, 1s).then([&] { completed += "kept y;"; });
    node.tween({.alpha = 0}, 1s).then([&] { completed += "lost all;"; });
    node.tween({.x = -5, .alpha = 0.5}, 200ms);
    node.tween({.x = 7, .delay = 500ms}, 100ms);

    scene.advance(400ms);
    EXPECT_EQ(node.x(), -5) << "a delayed tween takes nothing over before it begins";
    scene.advance(1s);
    EXPECT_EQ(node.position(), (Point{7, 100}));
    EXPECT_EQ(node.alpha(), 0.5);
    EXPECT_EQ(completed, "kept y;");
}

TEST(Tweens, StopWithoutCompletingWhenStoppedOrRemoved) {
    Scene scene;
    Node& stopped = scene.root().add();
    Node& removed = scene.root().add();
    bool completed = false;
    stopped.tween({.x = 100}, 1s, Ease::kLinear).then([&] { completed = true; });
    // The callback belongs to the node that stays, so it is the removal of the tween's parent that
    // must silence it.
    removed.add().tween({.x = 100}, 1s).then(stopped, [&] { completed = true; });

    scene.advance(500ms);
    stopped.stopTweens();
    removed.remove();
    scene.advance(1s);

    EXPECT_EQ(stopped.x(), 50);
    EXPECT_FALSE(completed);
}

// Two handlers leave 48 letters after a second, which makes 24 frames. Of the 90 frames counted,
// 66 are then left, and at 20 a second they take 50 ms each: 1 s + 3.3 s.
TEST(Frames, RunStepsInOrderAtTheCurrentRate) {
    Scene scene;
    std::string steps;
    scene.root().onFrame([&] { steps += 'a'; });
    scene.root().onFrame([&] { steps += 'b'; });
    Duration counted{};
    scene.stage().frames.afterFrames(scene.root(), 90, [&] { counted = scene.clock.now(); });

    scene.advance(1s);
    EXPECT_EQ(steps.size(), 48u);
    EXPECT_TRUE(steps.starts_with("abab"));
    scene.stage().frames.setRate(20);
    scene.advance(4s);
    EXPECT_EQ(counted, 1s + 66 * 50ms);
}

// The button must stay usable until its handler returns, although its window has been removed.
// Nothing may run after that: not the second handler, not the button's timer, nor one set on a
// child added to the removed window.
TEST(Node, MayRemoveItselfInItsOwnHandler) {
    Scene scene;
    Node& window = scene.root().add();
    Box& button = window.add<Box>(kSquare, kRed);
    const Ref<Node> watched(window);
    int late_calls = 0;
    button.tapped.connect(button, [&] {
        window.remove();
        button.setX(5);
        window.add().after(0s, [&] { ++late_calls; });
    });
    button.tapped.connect(button, [&] { ++late_calls; });
    button.after(1s, [&] { ++late_calls; });

    scene.tap(button);
    scene.advance(2s);

    EXPECT_FALSE(watched);
    EXPECT_EQ(late_calls, 0);
}

// A point (x, y) in the holder lands at (300 - y, 200 - 2x). So (250, 150) is (25, 50) inside,
// (250, 50) is (75, 50), in the box but masked off, and (250, 250) is (-25, 50), outside the box.
TEST(Node, TakesThePointerThroughTransformsAndMasks) {
    Scene scene;
    Node& holder = scene.root().addAt({300, 200});
    holder.setRotation(90);
    holder.setScaleX(-2);
    holder.setMask(Rect{0, 0, 50, 100});
    Box& box = holder.add<Box>(kSquare, kRed);
    // Covers everything, yet must let the pointer through to what lies below.
    scene.root().add<Box>(kCanvas, kRed).setPointerEnabled(false);

    // Mirrored, doubled and turned, the visible half lies above and left of the holder's origin.
    EXPECT_EQ(scene.root().hitTest({250, 150}), &box);
    EXPECT_EQ(scene.root().hitTest({250, 50}), nullptr);
    EXPECT_EQ(scene.root().hitTest({250, 250}), nullptr);
    EXPECT_NEAR(holder.sceneBounds().y, 100, 1e-9);
    holder.setScale(0);
    EXPECT_EQ(scene.root().hitTest({300, 200}), nullptr);
}

TEST(Input, ATapIsAPressAndAReleaseOnTheSameListener) {
    Scene scene;
    Node& row = scene.root().add();
    row.add<Box>(kSquare, kRed);
    Box& button = row.add<Box>(kSquare.moved({100, 0}), kRed);
    std::string heard;
    row.tapped.connect(row, [&] { heard += "row "; });
    row.double_tapped.connect(row, [&] { heard += "twice "; });
    row.entered.connect(row, [&] { heard += "in "; });
    row.left.connect(row, [&] { heard += "out "; });
    button.tapped.connect(row, [&] { heard += "button "; });

    scene.tapAt({150, 50});
    scene.drag({50, 50}, {150, 50}, 1s);
    // The pause keeps the earlier presses from pairing with the two taps that follow, which lie 2
    // pixels apart and still count as a double tap.
    scene.advance(1s);
    scene.tapAt({50, 50});
    scene.tapAt({52, 50});
    scene.hoverAt({400, 400});

    EXPECT_EQ(heard, "in button row row twice out ");
}

TEST(Input, TabVisitsOnlyTheFieldsThatCanBeReached) {
    Scene scene;
    std::vector<Node*> fields;
    for (const double y : {0, 30, 60, 90}) {
        fields.push_back(&scene.root().add<platform::InputField>(Rect{0, y, 100, 20}, theme::kBody));
    }
    fields[1]->hide();
    // Lies exactly over the third field, so Tab passes that one as well as the hidden one, then
    // wraps round from the last to the first.
    scene.root().add<Box>(Rect{0, 60, 100, 20}, kRed);

    for (const int expected : {0, 3, 0}) {
        scene.hitKey(Key::kTab);
        EXPECT_EQ(scene.stage().input.focus(), fields[expected]);
    }
}

TEST(Stage, IsDamagedOnlyWhereSomethingVisibleChanged) {
    Scene scene;
    Box& box = scene.root().add<Box>(kSquare, kRed);
    Node& hidden = scene.root().add();
    Box& unseen = hidden.add<Box>(kSquare, kRed);
    hidden.hide();
    // Clears the damage done by building the scene, as each call below clears what it returns.
    scene.stage().takeDamage();

    unseen.setX(400);
    box.setX(0);
    EXPECT_TRUE(scene.stage().takeDamage().empty());

    box.setX(50);
    EXPECT_NEAR(scene.stage().takeDamage().right(), 150, 2);
    hidden.show();
    EXPECT_NEAR(scene.stage().takeDamage().x, 400, 2);
    box.remove();
    EXPECT_NEAR(scene.stage().takeDamage().x, 50, 2);
}

TEST(Stage, TellsTheColourAtAPoint) {
    Scene scene;
    scene.root().add<Box>(kSquare, kRed);
    // The tint adds 200 of blue, which is 0xC8, and leaves the red as it is.
    scene.root().addAt<Box>({100, 0}, kSquare, kRed).setTint(platform::Tint{1, {0, 0, 200}});

    EXPECT_EQ(scene.stage().colorAt({50, 50}), kRed.fill);
    EXPECT_EQ(scene.stage().colorAt({150, 50}), Color::rgb(0xFF00C8));
}

}  // namespace
}  // namespace quorvale::test

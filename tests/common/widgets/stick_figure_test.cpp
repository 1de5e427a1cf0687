/*
 * Drives one stick figure through outfits, poses, pets and smileys and judges it mostly by its
 * pixels. look() turns the area around the figure into a string, and sets of such strings count
 * how many different looks occurred. Animations are stepped by advancing the scene, which lets the
 * pet's turn be checked to the millisecond.
 */
#include "common/widgets/stick_figure.h"

#include <gtest/gtest.h>

#include <set>

#include "support/scene.h"

namespace quorvale::test {
namespace {

class StickFigureTest : public testing::Test {
protected:
    // The pixels around the figure.
    std::string look() {
        // With the figure at (300, 300), this reaches 110 up, 20 down and 60 to either side; what
        // is drawn farther out goes unseen.
        constexpr Rect kAround{240, 190, 120, 130};
        const auto picture = scene_.stage().snapshot(kCanvas.size());
        std::string pixels;
        for (int y = kAround.y; y < kAround.bottom(); ++y) {
            for (int x = kAround.x; x < kAround.right(); ++x) {
                const Color pixel = picture->colorAt(x, y);
                pixels.append({char(pixel.red), char(pixel.green), char(pixel.blue), char(pixel.alpha)});
            }
        }
        return pixels;
    }

    std::string lookIn(const Outfit& outfit) {
        // Replaces the whole outfit, which stays on after the call.
        figure_.setOutfit(outfit);
        return look();
    }

    Scene scene_;
    // scene_ must be declared before this member, since the initialiser uses it.
    StickFigure& figure_ = scene_.root().addAt<StickFigure>({300, 300});
};

TEST_F(StickFigureTest, ShowsAnItemOnlyInItsOwnSlot) {
    const std::string bare = look();
    const Outfit worn[] = {{.hat = "cap"},      {.mouth = "hahaha"}, {.eyes = "cool"},     {.hand1 = "sword"},
                           {.hand2 = "trophy"}, {.shoes = "gshoes"}, {.wing = "robowings"}};
    std::set<std::string> looks{bare};
    for (const Outfit& outfit : worn) looks.insert(lookIn(outfit));
    EXPECT_EQ(looks.size(), 1 + std::size(worn));

    // Compared with == because EXPECT_EQ would print both pixel strings, 62400 bytes each, on
    // failure.
    EXPECT_TRUE(lookIn({.skin = "red", .hat = "sword", .eyes = "nothing", .shoes = "cap"}) == bare);
}

TEST_F(StickFigureTest, RunsThroughACycleAndThenStandsWithoutFrames) {
    figure_.setOutfit({.hand1 = "sword"});  // Tells the two halves of a stride apart.
    std::set<std::string> looks;
    for (int frame = 0; frame < 2 * kRunPhases; ++frame) {
        // Asking again for the running pose must not restart the stride, or fewer than kRunPhases
        // looks would turn up.
        figure_.showPose(AvatarPose::kRunRight);
        scene_.advance(42ms);
        looks.insert(look());
    }
    EXPECT_EQ(std::ssize(looks), kRunPhases);

    figure_.showPose(AvatarPose::kStandLeft);
    scene_.settle();
    EXPECT_EQ(scene_.stage().clock.nextDue(), std::nullopt);
}

TEST_F(StickFigureTest, ThePetFollowsBehindAndTurnsLate) {
    const Node& pet = figure_.pet();
    figure_.setPet("cap");
    EXPECT_FALSE(pet.visible());
    figure_.setPet("bird");
    EXPECT_TRUE(pet.visible());

    figure_.showPose(AvatarPose::kRunLeft);
    scene_.advance(299ms);
    EXPECT_EQ(pet.scaleX(), 1);
    scene_.advance(1ms);
    EXPECT_EQ(pet.scaleX(), -1);
    EXPECT_LT(pet.x(), 32);
    scene_.settle();
    EXPECT_EQ(pet.position(), (Point{32, -46}));

    // The left pose lasts 100 ms, less than the 300 ms that a turn waits, so its turn is overtaken
    // and the pet must end up where it rests behind a figure facing right.
    for (const AvatarPose pose : {AvatarPose::kStandRight, AvatarPose::kRunLeft, AvatarPose::kStandRight}) {
        figure_.showPose(pose);
        scene_.advance(100ms);
    }
    scene_.settle();
    EXPECT_EQ(pet.scaleX(), 1);
    EXPECT_EQ(pet.position(), (Point{-34, -46}));
}

TEST_F(StickFigureTest, AKissFliesTheWayItFacesAndGoesAway) {
    figure_.showSmiley(":)");
    EXPECT_FALSE(scene_.has("kiss"));

    for (const Facing facing : {Facing::kRight, Facing::kLeft}) {
        figure_.showPose(poseOf(Stance::kStand, facing));
        figure_.showSmiley(":*");
        scene_.advance(500ms);
        EXPECT_EQ(scene_.find("kiss").sceneBounds().x > figure_.x(), facing == Facing::kRight);
        scene_.advance(2s);
        EXPECT_FALSE(scene_.has("kiss"));
    }
}

TEST_F(StickFigureTest, TheDiscoHatTintsItsWearerAnewWithEachPoseUntilItComesOff) {
    const std::string bare = look();
    std::set<std::string> looks{lookIn({.hat = "discohat"})};
    // Ends in a standing pose again, so that the tint, not the jump, makes the second look differ.
    figure_.showPose(AvatarPose::kJumpRight);
    figure_.showPose(AvatarPose::kStandRight);
    looks.insert(look());
    EXPECT_EQ(looks.size(), 2U);
    EXPECT_TRUE(lookIn({}) == bare);
}

TEST_F(StickFigureTest, TheHitboxIgnoresWhatIsWorn) {
    const Rect bare = figure_.hitbox();
    EXPECT_EQ(bare.bottom(), figure_.y());
    figure_.setOutfit({.hat = "wizard", .hand1 = "sword", .wing = "robowings"});
    figure_.setPet("bird");
    figure_.showPose(AvatarPose::kBoostLeft);
    EXPECT_EQ(figure_.hitbox(), bare);
}

}  // namespace
}  // namespace quorvale::test

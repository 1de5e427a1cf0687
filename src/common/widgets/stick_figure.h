#pragma once

#include <string_view>

#include "common/outfit.h"
#include "common/widgets/figure_skeleton.h"
#include "common/widgets/theme.h"

namespace quorvale {

enum class Facing { kRight, kLeft };

enum class AvatarPose {
    kStandRight,
    kStandLeft,
    kRunRight,
    kRunLeft,
    kJumpRight,
    kJumpLeft,
    kBoostRight,
    kBoostLeft,
    kOfferRight,
    kOfferLeft,
};

// The poses come in pairs, in the order of the stances.
constexpr AvatarPose poseOf(Stance stance, Facing facing) {
    return static_cast<AvatarPose>(2 * static_cast<int>(stance) + static_cast<int>(facing));
}
constexpr Stance stanceOf(AvatarPose pose) {
    return static_cast<Stance>(static_cast<int>(pose) / 2);
}
constexpr Facing facingOf(AvatarPose pose) {
    return static_cast<Facing>(static_cast<int>(pose) % 2);
}

// A player's figure in its outfit, with its pet. The origin is on the ground between its feet.
// It starts out standing and facing right, and needs frames only while it runs or its pet changes sides.
class StickFigure : public Node {
public:
    // With a tall hat; the bare head ends at 70.
    static constexpr double kHeight = 90;
    // The middle of a thing of about 24 points on the raised hand of kOfferRight.
    static constexpr Point kOfferedItemPosition{25, -59};

    explicit StickFigure(Stage& stage, const Outfit& outfit = {});

    // Shows at once. A code that is no item of its slot shows nothing, and so does the skin.
    void setOutfit(const Outfit& outfit);
    const Outfit& outfit() const;

    // A code that is no pet shows none.
    void setPet(std::string_view code);
    const Node& pet() const { return pet_; }

    // Showing a running pose again doesn't restart its cycle.
    void showPose(AvatarPose pose);
    AvatarPose pose() const { return pose_; }
    Facing facing() const { return facingOf(pose_); }

    // ":*" blows a kiss; any other smiley shows nothing.
    void showSmiley(std::string_view type);

    // What collides, in the scene: the body without what it wears, the same in every pose.
    Rect hitbox() const;

private:
    class Body;

    void leadPet();
    void rollTint();

    Sprite& pet_;
    Body& body_;
    AvatarPose pose_ = AvatarPose::kStandRight;
};

}  // namespace quorvale

/*
 * Turns action words with a place and a power into poses and tweens of a stick figure, and finds
 * room for its name. doAction looks the word up in kActions; leaps go to playJump, while the other
 * motions become a single tween to the given place. playJump chains a rise and a fall and calls
 * back after the fall. placeName is meant to be called for one avatar after another with the same
 * list, so earlier ones choose first.
 */
#include "lobby/lobby_avatar.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/moves.h"

namespace quorvale {
namespace {

constexpr double kPlateY = -StickFigure::kHeight - 10;
constexpr Size kLargestName{110, 15};
constexpr double kPlatePadding = 8;
constexpr int kPlateRows = 4;
constexpr double kPlateRowPitch = kLargestName.height + 1;

// How far a boost goes sideways as it rises, and as it falls.
constexpr double kBoostRiseReach = 112;
constexpr double kBoostFallReach = 90;
constexpr double kExtraSecondsPerPoint = 0.03;

enum class Motion {
    kWalk,   // Takes longer the further it is.
    kStop,   // Like a walk, but only if the avatar is not there yet.
    kGlide,  // Ends whatever else moves the avatar.
    kLeap,
};

struct MoveAction {
    std::string_view word;
    Motion motion;
    // Without one the figure keeps its pose. Every leap needs one, since doAction reads it there
    // unchecked.
    std::optional<AvatarPose> pose;
    // Zero for leaps, whose time comes from their power.
    Duration duration{};
};

constexpr MoveAction kActions[] = {
    {moves::kWalkRight, Motion::kWalk, AvatarPose::kRunRight, 300ms},
    {moves::kWalkLeft, Motion::kWalk, AvatarPose::kRunLeft, 300ms},
    {moves::kDriftRight, Motion::kWalk, AvatarPose::kRunRight, 300ms},
    {moves::kDriftLeft, Motion::kWalk, AvatarPose::kRunLeft, 2s},
    {moves::kStopRight, Motion::kStop, AvatarPose::kStandRight, 300ms},
    {moves::kStopLeft, Motion::kStop, AvatarPose::kStandLeft, 300ms},
    {moves::kFellBack, Motion::kGlide, AvatarPose::kStandRight, 500ms},
    {moves::kGlide, Motion::kGlide, std::nullopt, 500ms},
    {moves::kJumpRight, Motion::kLeap, AvatarPose::kJumpRight},
    {moves::kJumpLeft, Motion::kLeap, AvatarPose::kJumpLeft},
    {moves::kBoostRight, Motion::kLeap, AvatarPose::kBoostRight},
    {moves::kBoostLeft, Motion::kLeap, AvatarPose::kBoostLeft},
};

// The time of the rise, and again of the fall: a power of 150 takes 700 ms each way, 1.4 s in all.
Duration jumpPhaseDuration(double power) {
    if (power >= 200) return 1300ms;
    return power >= 100 ? 700ms : 500ms;
}

}  // namespace

LobbyAvatar::LobbyAvatar(Stage& stage, const OutfitString& looks)
    : StickFigure(stage, looks.outfit), plate_(addAt({0, kPlateY})) {
    Box& ground = plate_.add<Box>(Rect{}, BoxStyle{theme::kInk, kLargestName.height / 2});
    auto& name =
        plate_.add<TextField>(Rect::centred(kLargestName), theme::kBody.sized(10).bolded().centred().on(theme::kInk));
    name.setHtml(looks.name);
    // Long names are cut to 110 before the padding is added: a text 60 wide gets a plate of 76,
    // and the widest plate is 126.
    const double width = std::min(name.textSize().width, kLargestName.width) + 2 * kPlatePadding;
    ground.setRect(Rect::centred({width, kLargestName.height}));
    name.setRect(ground.rect());
    plate_.setCached(true);
}

void LobbyAvatar::placeName(std::vector<Rect>& taken) {
    const Rect plate = plate_.bounds().moved(position());
    for (int row = 0; row < kPlateRows; ++row) {
        // Each row is 16 higher than the last, 15 for the plate and 1 for the gap, so stacked
        // names don't touch.
        const double y = kPlateY - row * kPlateRowPitch;
        const Rect place = plate.moved({0, y});
        if (std::ranges::any_of(taken, [&](const Rect& other) { return other.overlaps(place); })) continue;
        taken.push_back(place);
        plate_.setY(y);
        return plate_.show();
    }
    plate_.hide();
}

void LobbyAvatar::doAction(std::string_view action, Point place, double power) {
    const MoveAction* move = std::ranges::find(kActions, action, &MoveAction::word);
    if (move == std::end(kActions)) return;
    if (move->motion == Motion::kLeap) {
        // The leap starts at the place sent, wherever the avatar was drawn until now.
        setPosition(place);
        return playJump(*move->pose, power, [this] { showPose(AvatarPose::kStandRight); });
    }

    if (move->pose) showPose(*move->pose);
    // The pose has already changed, so an avatar that has arrived stands still without a tween.
    // Only x is compared.
    if (move->motion == Motion::kStop && x() == place.x) return;
    Duration duration = move->duration;
    if (move->motion == Motion::kGlide) {
        stopTweens();
    } else {
        // The extra time comes in whole seconds and depends on the direction, as floor runs before
        // abs: 50 points to the left give 1 s, 50 to the right give 2 s.
        duration += platform::fromSeconds(std::abs(std::floor(kExtraSecondsPerPoint * (x() - place.x))));
    }
    tween({.x = place.x, .y = place.y}, duration);
}

void LobbyAvatar::playJump(AvatarPose pose, double power, std::function<void()> landed) {
    showPose(pose);
    const bool boost = stanceOf(pose) == Stance::kBoost;
    const double sign = facingOf(pose) == Facing::kRight ? 1 : -1;
    // A jump of power 80 goes 60 sideways as it rises and 48 as it falls. A boost goes 112 and 90
    // whatever its power, which then sets only height and time.
    const double top_x = x() + sign * (boost ? kBoostRiseReach : std::floor(3 * power / 4));
    const double landing_x = top_x + sign * (boost ? kBoostFallReach : std::floor(3 * power / 5));
    const Duration phase = jumpPhaseDuration(power);
    tween({.x = top_x, .y = y() - power}, phase, Ease::kSineOut)
        .then([this, landing_x, phase, landed = std::move(landed)] {
            // Ends on the floor and not at the starting height, so a jump begun in the air still
            // lands.
            tween({.x = landing_x, .y = moves::kFloorY}, phase, Ease::kSineIn).then(landed);
        });
}

}  // namespace quorvale

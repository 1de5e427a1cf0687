/*
 * Moves the player's avatar on this screen and sends each move, with the position at that moment,
 * to the mini-game room. Buttons and keys set the walking flags or start a leap, and wake() then
 * has step() run on each frame. A step walks on, checks the canvas edges, and ends the frames once
 * nothing moves. jumping_ holds back walking steps until the landing, or until a fall from the
 * edge has ended.
 */
#include "lobby/own_avatar.h"

#include "common/messages/lobby.h"
#include "common/moves.h"
#include "lobby/lobby_avatars.h"

namespace quorvale {
namespace {

constexpr double kStride = 10;
constexpr Duration kStrideTime = 300ms;
constexpr Duration kFallBackTime = 500ms;
constexpr int kWeakestJump = 100;

// The two forbidden areas are all that lies left and right of the canvas, at any height.
bool isOutOfBounds(const Rect& hitbox) {
    // A hitbox that just touches an edge is still in bounds.
    return hitbox.x < kCanvas.x || hitbox.right() > kCanvas.right();
}

}  // namespace

OwnAvatar::OwnAvatar(AppRoot& hub) : hub_(hub) {
    hub.feature<LobbyAvatars>().own_avatar_added.connect(*this, [this](LobbyAvatar& avatar) { adopt(avatar); });
    hub.events.started_up.connect(*this, [this] { last_valid_x_ = kCanvas.centre().x; });
}

template <typename... More>
void OwnAvatar::send(std::string_view action, More... more) const {
    // Reads the avatar without a test, so callers must have made sure that there is one.
    hub_.net.minigame_connection.send(msg::kMove, hub_.identity.player_id, action, avatar_->x(), avatar_->y(), more...);
    hub_.feature<LobbyAvatars>().keepNamesApart();
}

void OwnAvatar::adopt(LobbyAvatar& avatar) {
    avatar_ = avatar;
    // A new avatar starts at rest, whatever the one before it was doing.
    walking_right_ = walking_left_ = jumping_ = false;
    wake();
}

std::optional<Point> OwnAvatar::position() const {
    return avatar_ ? std::optional(avatar_->position()) : std::nullopt;
}

void OwnAvatar::startWalking(Facing way) {
    if (!avatar_) return;
    // At the edge the avatar just turns that way and stands, and the flag stays unset.
    if (!hasRoom(way)) return stand(way);
    walking(way) = true;
    wake();
}

void OwnAvatar::stopWalking(Facing way) {
    if (!avatar_) return;
    walking(way) = false;
    // In the air only the flag is cleared, since the landing calls stand() itself.
    if (!jumping_) stand(way);
}

void OwnAvatar::jump() {
    if (!avatar_ || jumping_) return;
    hub_.device.audio.play("jump");
    // The random power drives the jump drawn here, while the message from leap() carries
    // moves::kJumpPower.
    leap(Stance::kJump, static_cast<double>(hub_.stage.random.integer(kWeakestJump, moves::kJumpPower)));
}

void OwnAvatar::powerBoost() {
    // Unlike jump(), this doesn't look at jumping_, so a boost can start in mid-air.
    if (!avatar_) return;
    leap(Stance::kBoost, moves::kBoostPower);
    hub_.openers.achievement("powerbooster");
}

bool OwnAvatar::hasRoom(Facing way) const {
    return way == Facing::kRight ? avatar_->x() <= moves::kRightmostX : avatar_->x() >= moves::kLeftmostX;
}

void OwnAvatar::stand(Facing way) {
    avatar_->showPose(poseOf(Stance::kStand, way));
    send(way == Facing::kRight ? moves::kStopRight : moves::kStopLeft);
}

void OwnAvatar::leap(Stance stance, double power) {
    jumping_ = true;
    const Facing way = avatar_->facing();
    const bool right = way == Facing::kRight;
    if (stance == Stance::kBoost) {
        send(right ? moves::kBoostRight : moves::kBoostLeft, moves::kBoostPower, 1);
    } else {
        send(right ? moves::kJumpRight : moves::kJumpLeft, moves::kJumpPower, right ? 1 : 2);
    }
    avatar_->playJump(poseOf(stance, way), power, [this, way] {
        jumping_ = false;
        stand(way);
    });
    wake();
}

void OwnAvatar::wake() {
    // Drops the earlier subscription first, or two wakes would run step() twice a frame.
    stepping_.cancelAll();
    hub_.stage.frames.onFrame(stepping_, [this] { step(); });
}

void OwnAvatar::step() {
    if (!avatar_) return stepping_.cancelAll();
    walkStep();
    checkCollision();
    // A leap without walking keeps the frames going through its tween, so the edges are checked in
    // flight too.
    if (!walking_right_ && !walking_left_ && !hub_.stage.tweens.isMoving(*avatar_)) stepping_.cancelAll();
}

void OwnAvatar::walkStep() {
    // Right wins while both flags are set. With neither set this picks left, whose flag is false,
    // and the next line returns.
    const Facing way = walking_right_ ? Facing::kRight : Facing::kLeft;
    if (!walking(way) || jumping_ || !hasRoom(way)) return;
    const bool right = way == Facing::kRight;
    avatar_->showPose(poseOf(Stance::kRun, way));
    // Aims 10 beyond where the avatar is now: from 200 to 210, and on a later frame from 203 to
    // 213.
    avatar_->tween({.x = avatar_->x() + (right ? kStride : -kStride)}, kStrideTime);
    send(right ? moves::kWalkRight : moves::kWalkLeft);
}

void OwnAvatar::checkCollision() {
    if (!isOutOfBounds(avatar_->hitbox())) {
        // The place to return to, renewed on each frame that finds the hitbox inside.
        last_valid_x_ = avatar_->x();
        return;
    }
    avatar_->stopTweens();
    avatar_->setX(last_valid_x_);
    avatar_->tween({.y = moves::kFloorY}, kFallBackTime).then(*this, [this] {
        avatar_->showPose(AvatarPose::kStandRight);
        // The leap was cut short by stopTweens(), so its end is marked here, or walking and
        // jumping would stay blocked.
        jumping_ = false;
        send(moves::kFellBack);
    });
}

}  // namespace quorvale

#pragma once

#include <optional>
#include <string_view>

#include "lobby/lobby_avatar.h"
#include "shell/app_root.h"

namespace quorvale {

// Moves the player's own avatar and tells the others. While there is none, nothing here does anything.
class OwnAvatar : public Owner {
public:
    explicit OwnAvatar(AppRoot& hub);

    std::optional<Point> position() const;

    void startWalking(Facing way);
    void stopWalking(Facing way);
    // Not during a jump or a boost.
    void jump();
    void powerBoost();

private:
    void adopt(LobbyAvatar& avatar);
    bool& walking(Facing way) { return way == Facing::kRight ? walking_right_ : walking_left_; }
    bool hasRoom(Facing way) const;
    void stand(Facing way);
    void leap(Stance stance, double power);

    // The frames run only while the avatar walks or is in motion.
    void wake();
    void step();
    void walkStep();
    void checkCollision();

    template <typename... More>
    void send(std::string_view action, More... more) const;

    AppRoot& hub_;
    Ref<LobbyAvatar> avatar_;
    bool walking_right_ = false;
    bool walking_left_ = false;
    bool jumping_ = false;
    double last_valid_x_ = kCanvas.centre().x;
    Owner stepping_;
};

}  // namespace quorvale

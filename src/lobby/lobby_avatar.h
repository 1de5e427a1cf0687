#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/widgets/stick_figure.h"

namespace quorvale {

// A figure on the lobby's floor, under its player's name.
class LobbyAvatar : public StickFigure {
public:
    LobbyAvatar(Stage& stage, const OutfitString& looks);

    // Plays an action of another player's "Move"; an unknown one does nothing.
    void doAction(std::string_view action, Point place, double power);

    // A jump or a boost from where it stands, as `pose` says. `landed` doesn't run if something else takes over.
    void playJump(AvatarPose pose, double power, std::function<void()> landed);

    // Lifts the name to the lowest of a few rows where it is clear of those `taken`, to which it adds its own place.
    // Where no row is free the name is hidden.
    void placeName(std::vector<Rect>& taken);

private:
    Node& plate_;
};

}  // namespace quorvale

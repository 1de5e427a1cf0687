#pragma once

#include <map>
#include <optional>
#include <string>

#include "lobby/lobby_avatar.h"
#include "shell/app_root.h"

namespace quorvale {

// The avatars of everyone in the lobby, as the mini-game room announces and moves them.
class LobbyAvatars : public Owner {
public:
    explicit LobbyAvatars(AppRoot& hub);

    LobbyAvatar* find(const PlayerId& player) const;
    // From the next frame, for as long as anyone moves.
    void keepNamesApart();

    Signal<LobbyAvatar&> own_avatar_added;

private:
    void addStickPlayer(const PlayerId& player, const std::string& outfit, const std::string& x, const std::string& y,
                        const ItemCode& pet);
    void removeStickPlayer(const PlayerId& player);
    void removeAllStickPlayers();
    void doAction(const PlayerId& player, const std::string& action, const std::string& x, const std::string& y,
                  std::optional<double> power);
    void placeNames();

    AppRoot& hub_;
    Node& floor_;
    std::map<PlayerId, LobbyAvatar*> avatars_;
    Owner placing_names_;
};

}  // namespace quorvale

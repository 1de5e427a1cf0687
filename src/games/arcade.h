#pragma once

#include <optional>
#include <string_view>

#include "games/falling_game.h"

namespace quorvale {

// Opens and closes the falling game, and hands it the messages of the mini-game room.
class Arcade : public Owner {
public:
    explicit Arcade(AppRoot& hub);

    // Closes a game that is open.
    void openFallingGame(std::optional<falling::Duel> duel = std::nullopt);
    // Null while none is open.
    falling::FallingGame* game() const { return game_.get(); }

private:
    // Dropped while no game is open.
    template <typename... Params>
    void toGame(Router<>& routes, std::string_view type, void (falling::FallingGame::*method)(Params...));
    void closeSearchPanel();
    void closeAll();

    AppRoot& hub_;
    Ref<falling::FallingGame> game_;
};

}  // namespace quorvale

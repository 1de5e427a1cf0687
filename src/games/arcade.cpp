/*
 * Ties the falling game to the mini-game room: messages open and close the search panel, start a
 * duel, or go on to the open game. The routes are set up once, in the constructor, and serve one
 * game after another. Leaving the lobby or changing the screen closes both the panel and the game.
 */
#include "games/arcade.h"

#include "common/messages/games.h"
#include "games/death_screen.h"
#include "games/play_chooser.h"

namespace quorvale {

using falling::FallingGame;

template <typename... Params>
void Arcade::toGame(Router<>& routes, std::string_view type, void (FallingGame::*method)(Params...)) {
    routes.on(type, *this, [this, method](Params... args) {
        // game_ is looked up when the message arrives, not when the route is made, so a late
        // message finds either the current game or none.
        if (game_) (game()->*method)(args...);
    });
}

Arcade::Arcade(AppRoot& hub) : hub_(hub) {
    Routes& routes = hub.minigame_routes;
    routes.on(msg::kSearchDuel, *this, [&hub] { hub.windows.openOnce<MatchSearchPanel>(hub); });
    routes.on(msg::kStopSearch, *this, &Arcade::closeSearchPanel);
    routes.on(msg::kDuelFound, *this, [this](const std::string& name, std::int32_t seed) {
        closeSearchPanel();
        openFallingGame(falling::Duel{name, seed});
    });
    routes.on(msg::kNewHighscore, *this,
              [&hub](std::int32_t score) { hub.windows.open<falling::HighscorePopup>(score); });
    toGame(routes, msg::kDuelStarts, &FallingGame::startDuel);
    toGame(routes, msg::kPowerUp, &FallingGame::usePowerUp);
    toGame(routes, msg::kDuelChat, &FallingGame::showChatLine);

    Router<>& updates = routes.envelope(msg::kDuelUpdate);
    toGame(updates, msg::kDuelPosition, &FallingGame::moveOpponent);
    toGame(updates, msg::kDiedByBox, &FallingGame::onOpponentHitBox);
    toGame(updates, msg::kDiedByRocket, &FallingGame::onOpponentHitRocket);
    toGame(updates, msg::kOpponentLeft, &FallingGame::close);

    hub.events.lobby_left.connect(*this, [this] { closeAll(); });
    hub.events.screen_changed.connect(*this, [this](Screen) { closeAll(); });
}

void Arcade::openFallingGame(std::optional<falling::Duel> duel) {
    // The old game must be closed before game_ is overwritten, as this is the reference used to
    // reach it.
    if (game_) game_->close();
    game_ = hub_.layers.full_screen.add<FallingGame>(hub_, std::move(duel));
}

void Arcade::closeSearchPanel() {
    if (auto* panel = hub_.windows.find<MatchSearchPanel>()) panel->close();
}

void Arcade::closeAll() {
    closeSearchPanel();
    if (game_) game_->close();
    // Set back even when no game was open.
    hub_.stage.frames.setRate(platform::FrameClock::kNormalRate);
}

}  // namespace quorvale

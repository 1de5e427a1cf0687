#include <gmock/gmock.h>

#include "simulation/simulation.h"
#include "simulation/tour.h"

namespace quorvale::test {
namespace {

constexpr int kPokes = 30;

// Every message that the game handles is sent to it, forged, with the stage set by `prepare`. If one takes that away,
// the rest go to a new game. Afterwards the game is played a little, since what it was told may matter only then.
void barrage(const std::function<void(Monkey&)>& prepare) {
    const std::uint64_t seed = setting("QUORVALE_SEED", 1);
    Simulation simulation({.seed = seed, .games = 0});
    std::unique_ptr<Monkey> game;
    const auto start = [&] {
        game = simulation.startGame(tourist());
        game->enterLobby();
        prepare(*game);
    };
    std::int64_t sent = 0;
    for (auto rounds = setting("QUORVALE_ROUNDS", 2); rounds > 0; --rounds) {
        start();
        std::vector<GameRoute> routes = game->routes();
        for (sent += std::ssize(routes); !game->endure(routes);) start();
        for (int poke = 0; poke < kPokes; ++poke) game->act();
        game->settle();
        game->paint();
    }
    report({{"messages of the barrage", sent}});
}

using Barrage = testing::TestWithParam<Sight>;

TEST_P(Barrage, LeavesTheGameRunning) {
    barrage([](Monkey& game) { GetParam().visit(game); });
}

INSTANTIATE_TEST_SUITE_P(, Barrage, testing::ValuesIn(allSights().begin(), allSights().end()),
                         testing::PrintToStringParamName());

TEST(BarrageOutsideALobby, LeavesTheGameRunning) {
    barrage([](Monkey& game) { game.tap("Leave"); });
    for (const Screen screen :
         {Screen::kBanned, Screen::kLoginError, Screen::kCityLost, Screen::kAlreadyOpen, Screen::kLostConnection}) {
        barrage([screen](Monkey& game) { game.hub.showScreen(screen); });
    }
}

}  // namespace
}  // namespace quorvale::test

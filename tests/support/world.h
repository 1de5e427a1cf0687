#pragma once

#include <cstdint>
#include <list>
#include <optional>

#include "support/bot.h"
#include "support/game.h"
#include "support/loopback_network.h"
#include "support/test_server.h"

namespace quorvale::test {

// A base of Player, so that it is there before the game and outlives it.
struct Uplink {
    LoopbackNetwork network;
};

// One game in a World. What it owns is read from the server, not from what the game believes.
class Player : public Uplink, public Game {
public:
    Player(TestServer& server, const std::optional<server::Login>& login, std::uint64_t seed, const Config& config);

    PlayerId id() const;
    PlayerRecord record() const { return server_.record(id()); }
    std::int64_t count(const ItemCode& item) const { return server_.count(id(), item); }
    std::int64_t coins() const { return record().coins; }
    std::int64_t greenCash() const { return record().green_cash; }

    // As when the cable is pulled; both ends have noticed when this returns.
    void dropConnection();

private:
    TestServer& server_;
    std::optional<server::Login> login_;
};

// Several games against the real server rules, on one clock: for a journey from end to end.
//
//     World world;
//     Player& seller = world.playerInLobby({.items = {{"cap", 1}}});
//     Player& buyer = world.playerInLobby({.coins = 500}, {.avatars_shown = true});
class World {
public:
    explicit World(server::Settings settings = testSettings(), std::uint64_t seed = 1);

    Player& playerInLobby(const NewPlayer& player = {}, const Visit& visit = {});
    // A game that is not launched yet, on a device that holds this login (see TestServer::addPlayer) or none. The game
    // of a world on this machine starts the server when it finds it stopped, as the game program does.
    Player& device(const std::optional<server::Login>& login = std::nullopt, bool world_on_this_machine = false);
    // A player without a game, who costs less and may send anything.
    Bot& botInLobby(const NewPlayer& player = {}, std::string_view lobby = Bot::kLobby);

    server::Realm& realm() { return server.realm(); }
    void advance(Duration time) { server.clock().advance(time); }
    // Gives the player something, and has the game reload what it owns.
    void give(const Player& player, const server::Asset& asset, std::int64_t count = 1);
    // As after a crash; every game has noticed when this returns.
    void restart();

    TestServer server;

private:
    std::list<Bot> bots_;
    std::list<Player> players_;
};

}  // namespace quorvale::test

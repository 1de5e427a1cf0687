/*
 * Puts games and bots on one server and one clock, so that advancing the time moves all of them
 * together. The world's helpers change the server first and then advance by zero, to let the games
 * take notice.
 */
#include "support/world.h"

namespace quorvale::test {

Player::Player(TestServer& server, const std::optional<server::Login>& login, std::uint64_t seed, const Config& config)
    : Uplink{LoopbackNetwork(server)}, Game(server.clock(), network, seed, config), server_(server), login_(login) {
    if (login) storeLogin(login->id, login->token);
}

PlayerId Player::id() const {
    // A game that began without a login has an id only once it has signed in, so it is asked each
    // time.
    return login_ ? login_->id : hub.identity.player_id;
}

void Player::dropConnection() {
    network.dropSockets();
    advance(network.latency);
}

World::World(server::Settings settings, std::uint64_t seed) : server(std::move(settings), seed) {}

Player& World::playerInLobby(const NewPlayer& player, const Visit& visit) {
    Player& game = device(server.addPlayer(player));
    game.enterLobby(visit);
    return game;
}

Player& World::device(const std::optional<server::Login>& login, bool world_on_this_machine) {
    Config config = Config::forServer(kTestServerUrl);
    config.local_world = world_on_this_machine;
    // The list keeps references valid as it grows. The seed is the player's place in it: 1 for the
    // first, 2 for the second.
    Player& player = players_.emplace_back(server, login, players_.size() + 1, config);
    if (world_on_this_machine) {
        player.hub.hooks.start_world = [this](const platform::Owner& owner, platform::Reply<std::monostate> reply) {
            if (!server.running()) server.start();
            // The reply is posted to the clock and not given within the call.
            server.clock().post(owner, [reply] { reply(std::monostate{}); });
        };
    }
    return player;
}

Bot& World::botInLobby(const NewPlayer& player, std::string_view lobby) {
    Bot& bot = bots_.emplace_back(server, player);
    bot.enterLobby(lobby);
    return bot;
}

void World::give(const Player& player, const server::Asset& asset, std::int64_t count) {
    server.give(player.id(), asset, count);
    // The server's own give tells nobody, so the refresh is asked for here.
    realm().refresh(player.id());
    advance({});
}

void World::restart() {
    server.restart();
    advance({});
}

}  // namespace quorvale::test

/*
 * Runs a seeded world in which each action is a mishap, a turn of a dealer or an intruder, or a
 * turn of a seated game. The constructor fills the traffic, the forger and the seats, and run then
 * repeats three steps: act, move the server's clock, check the books. Games are started lazily and
 * replaced when stuck, through game(). All parties share one random source, so an added or
 * reordered draw changes everything after it.
 */
#include "simulation/simulation.h"

#include <array>
#include <stdexcept>

#include "common/catalogue.h"
#include "common/claw_conversions.h"
#include "shell/shell.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

using platform::concat;
using std::chrono::milliseconds;

constexpr std::array kRoles{Role::kAdmin, Role::kNormal, Role::kNormal, Role::kVip};
constexpr std::array kLatencies{0ms, 0ms, 15ms, 60ms, 60ms, 300ms, 1500ms};
constexpr std::array kAbsences{1h, 7h, 25h, 170h};
constexpr int kCommonItems = 12;
constexpr double kMishapChance = 1.0 / 700;

}  // namespace

Simulation::Simulation(const Plan& plan) : plan_(plan), random_(plan.seed), server_(testSettings(), plan.seed) {
    for (const RoomType room : kAllRooms) {
        for (const RouteShape& shape : server_.realm().rooms(room).routes.shapes()) {
            // Listing the server's routes beforehand lets the traffic show those that no message
            // came by.
            traffic_.expect(Traffic::Way::kToServer, room, shape);
        }
    }
    const std::span<const CatalogueItem> catalogue = allItems();
    for (int count = 0; count < kCommonItems; ++count) forger_.items.push_back(random_.pick(catalogue).code);

    // The roles repeat in order: four games are an admin, two normal players and a VIP, and a
    // fifth would be an admin again.
    for (int seat = 0; seat < plan.games; ++seat) seats_.push_back({addPlayer(kRoles[seat % kRoles.size()])});
    for (int count = 0; count < 2; ++count) {
        dealers_.emplace_back(troop_, addPlayer(Role::kNormal));
        intruders_.emplace_back(troop_, addPlayer(count == 0 ? Role::kNormal : Role::kAdmin));
    }
}

// Everybody has what opens a feature, some things in plenty and some only once.
server::Login Simulation::addPlayer(Role role) {
    // Each currency is drawn separately, so one player may be rich in coins and nearly out of
    // casino tokens.
    const auto amount = [this] { return random_.chance(0.15) ? random_.integer(0, 500) : 5'000'000; };
    NewPlayer player{.role = role,
                     .coins = amount(),
                     .green_cash = amount(),
                     .premium_cash = amount(),
                     .casino_tokens = amount(),
                     .tutorial_done = random_.chance(0.8)};
    for (const ItemCode& item : itemsIn(ItemList::kLocked)) {
        if (random_.chance(0.7)) player.items[item] = random_.integer(1, 20);
    }
    // Set after the loop, so that 900 stands whatever was drawn for this item above.
    player.items[ItemCode(ClawConversion::kClaws)] = 900;
    for (const ItemCode& item : forger_.items) player.items[item] = random_.chance(0.5) ? 1 : 400;
    const server::Login login = server_.addPlayer(player);
    // Lets forged messages name players that exist.
    forger_.players.push_back(login.id);
    return login;
}

void Simulation::run(std::int64_t actions) {
    for (std::int64_t action = 1; action <= actions; ++action) {
        try {
            act();
            server_.clock().advance(milliseconds(random_.integer(0, random_.chance(0.01) ? 4000 : 120)));
            audit_.checkBooks();
        } catch (const std::exception& fault) {
            // The seed and the action's number are what it takes to replay the run up to the
            // fault.
            throw std::runtime_error(concat("seed ", plan_.seed, ", action ", action, ": ", fault.what()));
        }
    }
    reached_["actions"] += actions;
    for (const auto& [key, count] : server_.holdings()) {
        // The part after the last slash is cut off, so "mint/x/7" and "mint/x/8" both give
        // "mint/x". The value is set to 1 rather than added to, as it counts runs and not keys.
        if (key.starts_with("mint/")) reached_["runs that used the " + key.substr(0, key.rfind('/'))] = 1;
    }
}

Monkey& Simulation::game(std::size_t player) {
    Seat& seat = seats_.at(player);
    if (seat.game && !seat.game->isStuck()) return *seat.game;

    ++reached_["launches"];
    // A ban from earlier play would keep the seat out for the rest of the run.
    server_.update(seat.login.id, [](PlayerRecord& record) { record.banned = false; });
    // The old game must be gone before the new one is built. Assigning alone would construct the
    // new one first, and two games would briefly hold the same login.
    seat.game.reset();
    seat.game = std::make_unique<Monkey>(troop_, seat.login, random_.pick(kLatencies));
    seat.game->launch();
    // Left to the room list, they would seldom meet.
    if (seat.game->hub.records.player_record.name && random_.chance(0.9)) {
        seat.game->hub.shell().lobby.joinRooms(std::string(Bot::kLobby));
    }
    return *seat.game;
}

// The caller owns the game, but it refers to this simulation's troop, so the simulation must
// outlive it.
std::unique_ptr<Monkey> Simulation::startGame(const NewPlayer& player) {
    const server::Login login = server_.addPlayer(player);
    forger_.players.push_back(login.id);
    return std::make_unique<Monkey>(troop_, login, 0ms);
}

void Simulation::act() {
    const double roll = random_.unit();
    // Cumulative limits again: about 0.14% mishaps, 2.9% dealers, 17% intruders and 80% games. A
    // run of 3000 actions has about four mishaps.
    if (roll < kMishapChance) return causeMishap();
    if (roll < 0.03) return random_.pick(dealers_).act();
    if (roll < 0.2) return random_.pick(intruders_).act();
    play(random_.integer(0, std::ssize(seats_) - 1));
}

void Simulation::play(std::size_t player) {
    Monkey& monkey = game(player);
    if (random_.chance(plan_.misleading)) {
        const std::vector<GameRoute> routes = monkey.routes();
        return monkey.mislead(random_.pick(routes));
    }
    monkey.act();
    // The tally covers all games of the run, so a window counts as new just once, whichever monkey
    // gets there.
    const bool is_first = ++reached_["in " + monkey.whereabouts()] == 1;
    if (is_first && plan_.misleading > 0) {
        std::vector<GameRoute> routes = monkey.routes();
        monkey.endure(routes);
    }
}

void Simulation::causeMishap() {
    switch (random_.integer(0, 5)) {
        case 0: ++reached_["restarts"]; return server_.restart();
        case 1: {
            ++reached_["jumps of the clock"];
            // The games are quit first, so none of them lives through a jump of hours or days.
            for (Seat& seat : seats_) seat.game.reset();
            const bool is_down = random_.chance(0.5);
            if (is_down) server_.stop();
            server_.clock().advance(random_.pick(kAbsences));
            if (is_down) server_.start();
            return;
        }
        case 2: ++reached_["games quit"]; return random_.pick(seats_).game.reset();
        case 3: ++reached_["pauses"]; return server_.clock().advance(std::chrono::seconds(random_.integer(10, 70)));
        // Two of the six numbers end here, so dropped connections are twice as likely as any other
        // mishap.
        default:
            ++reached_["dropped connections"];
            return game(random_.integer(0, std::ssize(seats_) - 1)).network.dropSockets();
    }
}

}  // namespace quorvale::test

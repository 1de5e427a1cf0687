#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "simulation/dealer.h"
#include "simulation/intruder.h"
#include "simulation/monkey.h"
#include "simulation/soak.h"

namespace quorvale::test {

// A world of monkeys, dealers and intruders on an unreliable network and server, audited after every action.
// All that happens follows from the seed.
class Simulation {
public:
    struct Plan {
        std::uint64_t seed = 1;
        int games = 4;
        // The share of a game's turns in which it is sent a forged message instead. With any, it is also
        // sent one of every kind when it is the first to come to a window.
        double misleading = 0;
    };

    explicit Simulation(const Plan& plan);

    // Throws at the first thing that is wrong, naming the action.
    void run(std::int64_t actions);
    // A game of a new player, not launched, which `run` leaves alone.
    std::unique_ptr<Monkey> startGame(const NewPlayer& player);

    const Traffic& traffic() const { return traffic_; }
    TestServer& server() { return server_; }
    // How often each mishap happened, and how many actions ended in each window.
    const Tally& reached() const { return reached_; }

private:
    struct Seat {
        server::Login login;
        std::unique_ptr<Monkey> game;
    };

    server::Login addPlayer(Role role);
    // Started if need be.
    Monkey& game(std::size_t player);
    void act();
    void play(std::size_t player);
    void causeMishap();

    Plan plan_;
    platform::RandomSource random_;
    TestServer server_;
    Audit audit_{server_};
    Traffic traffic_;
    Forger forger_{random_, traffic_};
    Troop troop_{server_, audit_, traffic_, forger_, random_};
    std::vector<Seat> seats_;
    std::list<Dealer> dealers_;
    std::list<Intruder> intruders_;
    Tally reached_;
};

}  // namespace quorvale::test

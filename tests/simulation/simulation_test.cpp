/*
 * Runs whole simulations: one with honest server messages, one with forged ones, and one that
 * plays the same seed twice and compares the results.
 */
#include "simulation/simulation.h"

#include <gmock/gmock.h>

#include <iostream>

namespace quorvale::test {
namespace {

// The seed is said first, since a crash or a hang leaves no other word.
void simulate(Simulation::Plan plan, std::int64_t actions) {
    plan.seed = setting("QUORVALE_SEED", 1);
    actions = setting("QUORVALE_ACTIONS", actions);
    // Flushed by endl, as buffered text would be lost in a crash.
    std::cout << "Replay with QUORVALE_SEED=" << plan.seed << " QUORVALE_ACTIONS=" << actions << std::endl;
    Simulation simulation(plan);
    simulation.run(actions);
    report(simulation.reached());
    report(simulation.traffic().counts());
}

TEST(Simulation, TheBooksAddUpWhateverPlayersAndIntrudersDo) {
    simulate({}, 3000);
}

TEST(Simulation, GamesPlayOnWhileTheServerTalksNonsense) {
    simulate({.games = 2, .misleading = 0.1}, 1000);
}

TEST(Simulation, ASeedReplays) {
    const auto outcome = [](std::uint64_t seed) {
        Simulation simulation({.seed = seed, .games = 2});
        simulation.run(setting("QUORVALE_ACTIONS", 400));
        // The digest covers the messages in their order and the holdings cover the end state, so
        // runs that differ on the way but end alike still fail.
        return std::pair(simulation.traffic().digest(), simulation.server().holdings());
    };
    const std::uint64_t seed = setting("QUORVALE_SEED", 1);
    EXPECT_EQ(outcome(seed), outcome(seed));
}

}  // namespace
}  // namespace quorvale::test

#include <gmock/gmock.h>

#include <cstdint>
#include <limits>

#include "support/test_server.h"

namespace quorvale::test {
namespace {

// The steps of the generator that a seed repeats.
constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15;
constexpr std::uint64_t kFirstFactor = 0xBF58476D1CE4E5B9;
constexpr std::uint64_t kSecondFactor = 0x94D049BB133111EB;

constexpr std::uint64_t inverseOf(std::uint64_t odd) {
    std::uint64_t inverse = odd;  // Right in its lowest three bits, and each step doubles the right ones.
    for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
    return inverse;
}

// Of value ^ (value >> shift).
constexpr std::uint64_t unshifted(std::uint64_t shifted, int shift) {
    std::uint64_t value = shifted;
    for (int known = shift; known < 64; known += shift) value = shifted ^ (value >> shift);
    return value;
}

constexpr std::uint64_t mixed(std::uint64_t state) {
    std::uint64_t value = (state ^ (state >> 30)) * kFirstFactor;
    value = (value ^ (value >> 27)) * kSecondFactor;
    return value ^ (value >> 31);
}

constexpr std::uint64_t unmixed(std::uint64_t draw) {
    const std::uint64_t value = unshifted(unshifted(draw, 31) * inverseOf(kSecondFactor), 27);
    return unshifted(value * inverseOf(kFirstFactor), 30);
}
static_assert(unmixed(mixed(0x0123456789ABCDEF)) == 0x0123456789ABCDEF);

// What a player who has seen one draw would bet on for the next, if the draws came from a seed.
std::uint64_t foretold(std::uint64_t seen) {
    return mixed(unmixed(seen) + kStep);
}

std::uint64_t draw(platform::RandomSource& random) {
    using Limits = std::numeric_limits<std::int64_t>;
    return static_cast<std::uint64_t>(random.integer(Limits::min(), Limits::max()));
}

// A test's seed makes every draw follow from one, and a server for players has none.
TEST(Chance, NoDrawOfAServerForPlayersForetellsTheNext) {
    TestServer seeded;
    TestServer for_players(testSettings(), std::nullopt);
    for (TestServer* server : {&seeded, &for_players}) {
        platform::RandomSource& random = server->realm().random;
        int foreseen = 0;
        for (int bet = 0; bet < 20; ++bet) {
            const std::uint64_t seen = draw(random);
            foreseen += draw(random) == foretold(seen) ? 1 : 0;
        }
        EXPECT_EQ(foreseen, server == &seeded ? 20 : 0);
    }
}

}  // namespace
}  // namespace quorvale::test

/*
 * Visits and leaves one sight of the tour over and over, and checks that neither the scene nor the
 * heap keeps growing. Warm-up rounds come first, then the baseline of nodes and bytes is taken,
 * then the counted rounds run and are compared with it.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include "simulation/soak.h"
#include "simulation/tour.h"
#include "support/world.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace quorvale::test {
namespace {

constexpr int kWarmUpRounds = 3;
constexpr Size kPaintedPixels{120, 90};
// For caches that are still filling.
constexpr std::int64_t kSlack = 64 * 1024;
// A window that shows the time leaves the picture of another text in the cache, which has a budget of its own.
constexpr std::int64_t kSlackPerRound = 1024;

std::int64_t heapBytes() {
#if __has_feature(address_sanitizer)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // Large blocks that malloc maps on their own are not part of uordblks, so hblkhd is added.
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

std::int64_t nodesUnder(const Node& node) {
    std::int64_t count = 1;
    for (const auto& child : node.children()) count += nodesUnder(*child);
    return count;
}

using Memory = testing::TestWithParam<Sight>;

// Of the game and its server together.
TEST_P(Memory, StaysFlatWhileAWindowIsOpenedAndClosed) {
    const Sight& sight = GetParam();
    World world;
    Player& game = world.playerInLobby(tourist());
    const auto repeat = [&](std::int64_t rounds) {
        for (; rounds > 0; --rounds) {
            sight.visit(game);
            game.stage().snapshot(kPaintedPixels);
            sight.leave(game);
            // These recordings would otherwise grow with each round and be measured as a leak.
            game.device.audio.played.clear();
            game.device.channels.calls.clear();
        }
    };
    const std::int64_t rounds = setting("QUORVALE_ROUNDS", 5);
    repeat(kWarmUpRounds);
    const std::int64_t nodes = nodesUnder(game.stage().root());
    const std::int64_t before = heapBytes();
    repeat(rounds);

    const std::int64_t growth = heapBytes() - before;
    // The count must match exactly, since a few small nodes left behind would fit into the slack
    // for bytes.
    EXPECT_EQ(nodesUnder(game.stage().root()), nodes);
    // With the default of 5 rounds the limit is 65536 + 5 * 1024 = 70656 bytes.
    EXPECT_LT(growth, kSlack + rounds * kSlackPerRound);
    report({{platform::concat("bytes more after ", rounds, " visits to ", sight.name), growth}});
}

INSTANTIATE_TEST_SUITE_P(, Memory, testing::ValuesIn(allSights().begin(), allSights().end()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quorvale::test

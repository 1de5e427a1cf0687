/*
 * Fills a lobby with avatars up to kLobbyLimit and compares the time of a frame in which they all
 * walk with that of plain picture drawing. The joins are received before any timing starts. Each
 * frame's moves are pushed by the callback, which FrameTimer runs ahead of the span it times, so
 * making the messages costs the figures nothing.
 */
#include "bench.h"
#include "common/messages/lobby.h"
#include "common/moves.h"
#include "support/item_samples.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

using platform::concat;

constexpr int kFrames = 960;
constexpr double kStride = 6;
constexpr int kWalkersPerPet = 4;

struct Walker {
    PlayerId id;
    double x = 0;
    bool rightwards = true;
};

// The real game, which reads each frame's moves off the wire within the time that is measured.
MEASURE(CrowdedLobby) {
    ScriptedGame game({}, {.avatars_shown = true});
    platform::RandomSource random(1);
    std::vector<Walker> crowd;
    for (int i = 0; i < kLobbyLimit; ++i) {
        // The reference lasts only until the vector grows again, so it mustn't be kept beyond this
        // round.
        const Walker& walker = crowd.emplace_back(
            Walker{concat(200000 + i), random.real(moves::kLeftmostX, moves::kRightmostX), i % 2 == 0});
        const OutfitString looks{concat("Walker ", i), randomOutfit(random)};
        game.receive(RoomType::kMiniGame, msg::kAvatarJoined, walker.id, looks.format(), concat(walker.x),
                     concat(moves::kFloorY), i % kWalkersPerPet == 0 ? randomItem(random, Slot::kPet) : "");
    }

    const auto [frames, ratio] = FrameTimer(game.stage()).timeOverBareBlits(kFrames, [&] {
        for (Walker& walker : crowd) {
            // Turning comes before the step, so a walker may overshoot an edge by up to one stride
            // and comes back on the next frame.
            if (walker.x < moves::kLeftmostX) walker.rightwards = true;
            if (walker.x > moves::kRightmostX) walker.rightwards = false;
            walker.x += walker.rightwards ? kStride : -kStride;
            game.backend.push(RoomType::kMiniGame, msg::kMove, walker.id,
                              walker.rightwards ? moves::kWalkRight : moves::kWalkLeft, concat(walker.x),
                              concat(moves::kFloorY));
        }
    });
    report("lobby_frame_ratio", ratio, 5);
    report("lobby_frame_p99_ms", frames.p99(), 12);
}

}  // namespace
}  // namespace quorvale::test

#include "bench.h"
#include "common/messages/games.h"
#include "support/falling.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

// Nobody survives to where a box comes every frame, so the sky is that of a duellist who is out and watches.
MEASURE(FallingFrames) {
    constexpr int kBoxEveryFrame = 5200;
    constexpr int kFrames = 600;
    ScriptedGame game;
    game.receive(RoomType::kMiniGame, msg::kDuelFound, "Rival", 42);
    game.receive(RoomType::kMiniGame, msg::kDuelStarts);
    game.receive(RoomType::kMiniGame, msg::kDuelUpdate, msg::kDuelPosition, 300);
    runUntil(game, [&] { return skyOf(game).score > kBoxEveryFrame && !skyOf(game).smoke.empty(); });
    report("falling_frame_p99_ms", FrameTimer(game.stage()).time(kFrames).p99(), 12);
}

}  // namespace
}  // namespace quorvale::test

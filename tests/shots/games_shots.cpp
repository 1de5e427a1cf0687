/*
 * Pictures the falling game, the duel and the casino at chosen moments. The tests step the falling
 * course frame by frame, dodging until its state meets a condition, and feed in the messages a
 * server would send. Because the course state is read live, a picture can wait for a rocket or a
 * crate at a given height. The casino runs on the clock instead, with the result delivered at the
 * start of a spin.
 */
#include "common/messages/games.h"
#include "common/slot_rules.h"
#include "common/tables.h"
#include "platform/json.h"
#include "shots/shots.h"
#include "support/falling.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

// Owns the three power-ups that FallingGame sets off by their short codes "bw", "sm" and "adl".
const NewPlayer kMira{.name = "Mira",
                      .items = {{"bombwave", 1}, {"slowmotion", 1}, {"adrenaline", 1}},
                      .green_cash = 3200,
                      .casino_tokens = 25};

TEST(Shots, FallingGame) {
    ScriptedGame game(kMira);
    game.tap("Play");
    shoot(game, "play-chooser");
    game.tap("Single player");
    runFrames(game, 60);
    shoot(game, "falling-intro");
    runFrames(game, 46);
    shoot(game, "falling-jump");

    // A reference, not a copy: the conditions below have to see the state change with each frame.
    const falling::CourseState& sky = skyOf(game);
    // The test for exactly 22 frames left relies on being asked after each single frame. Larger
    // steps could jump over that value.
    dodgeUntil(game, [&] { return sky.score > 500 && sky.warning.frames_left == 22; });
    shoot(game, "falling-warning");
    game.receive(RoomType::kMiniGame, msg::kPowerUp, "sm");
    // The rocket is there for part of the time, so its presence is checked before its position is
    // read.
    dodgeUntil(game, [&] { return sky.rocket && sky.rocket->position.y < 200; });
    shoot(game, "falling-rocket");
    game.receive(RoomType::kMiniGame, msg::kPowerUp, "bw");
    runFrames(game, 4);
    shoot(game, "falling-bomb-wave");
    game.receive(RoomType::kMiniGame, msg::kPowerUp, "adl");
    runFrames(game, 60);
    shoot(game, "falling-adrenaline");

    // Runs without dodging, so that the course can hit the player.
    runUntil(game, [&] { return sky.dead; });
    runFrames(game, 7);
    shoot(game, "falling-burst");
    runFrames(game, 30);
    shoot(game, "falling-death-screen");
    game.receive(RoomType::kMiniGame, msg::kNewHighscore, sky.score);
    game.settle();
    shoot(game, "falling-highscore");
}

TEST(Shots, Duel) {
    // The won round pictures each stage, the lost one just its end, as the stages before look
    // alike.
    for (const bool wins : {true, false}) {
        ScriptedGame game({.name = "Mira", .items = {{"bombwave", 1}}});
        game.receive(RoomType::kMiniGame, msg::kSearchDuel);
        if (wins) shoot(game, "duel-search");
        game.receive(RoomType::kMiniGame, msg::kDuelFound, "Noor Haddad", 42);
        if (wins) shoot(game, "duel-loading");
        game.receive(RoomType::kMiniGame, msg::kDuelStarts);
        game.receive(RoomType::kMiniGame, msg::kDuelUpdate, msg::kDuelPosition, 440);
        game.receive(RoomType::kMiniGame, msg::kDuelChat, "Noor Haddad", "Good luck!");

        const falling::CourseState& sky = skyOf(game);
        if (wins) {
            dodgeUntil(game, [&] { return sky.score > 1500 && sky.boxes.size() > 2; });
            shoot(game, "duel-falling");
            dodgeUntil(game, [&] { return sky.crate && sky.crate->position.y < 260; });
            shoot(game, "duel-bonus-crate");
            // This decides the winner: the opponent is reported out while the player still falls.
            // In the lost round the first such report comes after the player's own end.
            game.receive(RoomType::kMiniGame, msg::kDuelUpdate, msg::kDiedByBox, 0);
            runFrames(game, 14);
            shoot(game, "duel-opponent-out");
        }
        runUntil(game, [&] { return !sky.player.shown; });
        game.receive(RoomType::kMiniGame, msg::kDuelUpdate, msg::kDiedByRocket);
        game.receive(RoomType::kMiniGame, msg::kDuelChat, "Noor Haddad", "That rocket came out of nowhere!");
        game.receive(RoomType::kMiniGame, msg::kDuelChat, "Mira", "Good game <3 Once more?");
        game.settle();
        shoot(game, wins ? "duel-won" : "duel-lost");
    }
}

TEST(Shots, Casino) {
    using Winner = ReelsWinnersRecord::Winner;
    ScriptedGame game(kMira);
    const ReelsWinnersRecord winners{
        {Winner{"<font color='#8B6CF6'>Noor</font>", "100002", "15000"}, Winner{"Stick", "100003", "600"}}};
    // Stored before the casino opens, so that the winners are there for its first picture.
    game.backend.setRecord(table::kEvents, ReelsWinnersRecord::kKey, winners.toJson());
    game.openFeature("Casino");
    shoot(game, "casino");
    game.tap("Take a seat");
    game.tap("+100");
    game.tap("x15");
    shoot(game, "slots-betting");
    for (const std::string result : {"lost", "won"}) {
        game.tap("Spin");
        // The result arrives at once, but the reels take their time: 1400 ms in they still turn,
        // and after 2800 ms the outcome shows.
        game.receive(RoomType::kLobby, msg::kSlotResult, result);
        game.advance(1400ms);
        shoot(game, "slots-spinning");
        game.advance(1400ms);
        shoot(game, "slots-" + result);
        // Clears the finished round, so that the next turn of the loop finds "Spin" again.
        game.tap("Play again");
    }
}

}  // namespace
}  // namespace quorvale::test

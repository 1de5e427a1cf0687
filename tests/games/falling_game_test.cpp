/*
 * Plays the falling game and its duel through the client, tapping buttons and running single
 * frames, then checks the screen, the sound, the frame rate and the messages sent. Tests on a
 * ScriptedGame play the server's part themselves: receive() delivers a message and takeSent()
 * hands over what the client has sent since the last call. Tests on a World connect their players
 * to a server realm, so both sides of a duel and the stored records can be compared. The figure
 * stays hidden until the jump, so a test that steers or dies must first run past it.
 */
#include <gmock/gmock.h>

#include <limits>

#include "games/arcade.h"
#include "games/figure.h"
#include "server/minigame/highscores.h"
#include "support/falling.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Key;
using platform::Message;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr RoomType kRoom = RoomType::kMiniGame;

bool isOpen(const Game& game) {
    return game.hub.feature<Arcade>().game() != nullptr;
}

void play(const Game& game, std::string_view mode) {
    game.tap("Play");
    game.tap(mode);
}

// The figure is hidden before the jump as well as after the death. Without the first wait, the
// second would end at once, before the run has begun.
void fallToDeath(const Game& game) {
    runUntil(game, [&] { return skyOf(game).player.shown; });
    runUntil(game, [&] { return !skyOf(game).player.shown; });
}

void hitLetter(const Game& game, char letter) {
    game.keyDown({.key = Key::kLetter, .letter = letter});
    game.keyUp({.key = Key::kLetter, .letter = letter});
}

// The number of "pos" messages grows with the length of the fall, which would spoil an exact list.
// The empty check comes first because some messages, such as "sls", have no args[0] to read.
std::vector<Message> takeAllButPositions(ScriptedGame& game) {
    std::vector<Message> sent = game.takeSent(kRoom);
    std::erase_if(sent,
                  [](const Message& each) { return !each.args.empty() && each.args[0] == platform::toValue("pos"); });
    return sent;
}

TEST(FallingGame, RunsFromTheJumpToTheDeathScreenAndAgain) {
    ScriptedGame game({}, {.avatars_shown = true});
    play(game, "Single player");
    EXPECT_EQ(game.stage().frames.rate(), 20);
    EXPECT_TRUE(game.hub.settings.avatarsHidden());
    // The first jump comes on frame 118, which is 5.9 seconds at 20 frames a second.
    runFrames(game, 117);
    EXPECT_FALSE(skyOf(game).player.shown);
    runFrames(game, 1);
    EXPECT_TRUE(skyOf(game).player.shown);
    EXPECT_TRUE(game.device.audio.isLooping("wind"));

    fallToDeath(game);
    EXPECT_FALSE(game.device.audio.isLooping("wind"));
    runFrames(game, 100);
    const std::string total = std::to_string(skyOf(game).score);
    EXPECT_THAT(game.takeSent(kRoom), ElementsAre(Message::of("ts", total)));
    EXPECT_EQ(dynamic_cast<TextField&>(game.find("total")).text(), total);

    game.tap("Play again");
    // A repeated run jumps one frame sooner, on frame 117. Until then dead stays true although the
    // score is already back at 0.
    runFrames(game, 116);
    EXPECT_TRUE(skyOf(game).dead);
    EXPECT_EQ(skyOf(game).score, 0);
    runFrames(game, 1);
    EXPECT_TRUE(skyOf(game).player.shown);

    fallToDeath(game);
    runFrames(game, 40);
    game.tap("Back");
    EXPECT_EQ(game.takeSent(kRoom).size(), 1);
    // Closing undoes what opening changed: the rate returns from 20 to 24, and the avatars this
    // player had switched on are no longer hidden.
    EXPECT_FALSE(isOpen(game));
    EXPECT_EQ(game.stage().frames.rate(), 24);
    EXPECT_FALSE(game.hub.settings.avatarsHidden());
}

TEST(FallingGame, IsSteeredByKeysAndTiltUntilItCloses) {
    ScriptedGame game;
    play(game, "Single player");
    runFrames(game, 119);
    const auto swing = [&] {
        runFrames(game, 8);
        return skyOf(game).player.swing();
    };
    game.keyDown({.key = Key::kLetter, .letter = 'D'});
    EXPECT_GT(swing(), 13);
    // D is still down here, so the newer key wins over the older one.
    game.keyDown({.key = Key::kLeft});
    EXPECT_LT(swing(), -5);
    // A tilt overrules the held keys, and a negative first value swings the figure the positive
    // way. Once the tilt is back at zero, Left counts again.
    game.device.desktop.tilt({-0.1, 0});
    EXPECT_GT(swing(), 10);
    game.device.desktop.tilt({0, 0});
    EXPECT_LT(swing(), 0);

    game.backend.dropSocket();
    game.settle();
    EXPECT_FALSE(isOpen(game));
    EXPECT_FALSE(game.device.desktop.watchesTilt());
    EXPECT_FALSE(game.device.audio.isLooping("wind"));
}

TEST(FallingGame, AsksOnceARunForEachOwnedPowerUpAndWaitsForTheEcho) {
    ScriptedGame game({.items = {{"bombwave", 1}, {"slowmotion", 1}}});
    play(game, "Single player");
    runFrames(game, 119);
    EXPECT_FALSE(game.has("adrenaline"));
    // These keys, the tap and N make five inputs but only two messages, since a power-up already
    // asked for in this run is not asked for again.
    for (const char letter : {'B', 'B', 'M'}) hitLetter(game, letter);
    game.tap("slowmotion");
    hitLetter(game, 'N');
    EXPECT_THAT(game.takeSent(kRoom), ElementsAre(Message::of("pu", "bw"), Message::of("pu", "sm")));
    EXPECT_FALSE(skyOf(game).slow_motion);

    // The effect begins with the server's echo, not with the key, and only then does the button
    // give way to the meter.
    game.receive(kRoom, "pu", "sm");
    EXPECT_TRUE(skyOf(game).slow_motion);
    EXPECT_TRUE(game.has("slow motion meter"));
    EXPECT_FALSE(game.has("slowmotion"));

    fallToDeath(game);
    runFrames(game, 40);
    game.tap("Play again");
    // Drops the first run's messages, so the empty list below speaks for the tap alone. The button
    // is back by now, but it sends nothing before the jump.
    game.takeSent(kRoom);
    game.tap("slowmotion");
    EXPECT_THAT(game.takeSent(kRoom), IsEmpty());
    runFrames(game, 117);
    game.tap("slowmotion");
    EXPECT_THAT(game.takeSent(kRoom), ElementsAre(Message::of("pu", "sm")));
}

TEST(FallingGame, ANewBestIsKeptAndAnnounced) {
    World world;
    Player& ann = world.playerInLobby();
    play(ann, "Single player");
    fallToDeath(ann);
    runFrames(ann, 40);
    EXPECT_EQ(server::bestScore(world.realm().store, ann.id()), skyOf(ann).score);
    ann.tapBeside("New highscore!", "OK");
    EXPECT_FALSE(ann.has("New highscore!"));
}

TEST(Duel, TheSearchPanelFollowsTheServer) {
    ScriptedGame game;
    play(game, "Duel");
    // The tap only sends "sls"; the panel waits for the server to send it back. Cancel works the
    // same way, so the panel stays until "sle" arrives.
    EXPECT_FALSE(game.has("Cancel"));
    game.receive(kRoom, "sls");
    game.tap("Cancel");
    EXPECT_THAT(game.takeSent(kRoom), ElementsAre(Message::of("sls"), Message::of("sle")));
    EXPECT_EQ(game.stage().frames.rate(), 24);
    EXPECT_TRUE(game.has("Cancel"));
    game.receive(kRoom, "sle");
    EXPECT_FALSE(game.has("Cancel"));
}

TEST(Duel, StrayMessagesChangeNothingAndTheResultIsReportedOnce) {
    ScriptedGame game;
    game.receive(kRoom, "fs");
    play(game, "Single player");
    // "smp" puts a duel in the place of the single game, so one FallingGame remains. It idles
    // until "fs": 200 frames send nothing, and the early "dieR" has no effect.
    game.receive(kRoom, "smp", "Bea Two", 42);
    EXPECT_EQ(game.all<falling::FallingGame>().size(), 1);
    game.receive(kRoom, "ump", "dieR");
    runFrames(game, 200);
    EXPECT_THAT(game.takeSent(kRoom), IsEmpty());

    game.receive(kRoom, "fs");
    game.receive(kRoom, "ump", "pos", 300);
    runFrames(game, 20);
    // A second "fs" must not restart the fall: 20 frames have earned 20 points, and the score
    // stays there.
    game.receive(kRoom, "fs");
    EXPECT_EQ(skyOf(game).score, 20);
    EXPECT_EQ(game.top<falling::OpponentFigure>().x(), 300);
    EXPECT_EQ(game.takeSent(kRoom).size(), 10);

    game.receive(kRoom, "ump", "die", 99);
    EXPECT_TRUE(game.has("Bea Two"));
    EXPECT_FALSE(skyOf(game).opponent_shown);
    EXPECT_FALSE(skyOf(game).dead);
    fallToDeath(game);
    // The opponent is already known to be dead, so this must not lead to a second "wm" report.
    game.receive(kRoom, "ump", "dieR");
    game.settle();
    EXPECT_THAT(takeAllButPositions(game),
                ElementsAre(testing::Field(&Message::type, "ump"), Message::of("ampp", "wm", 30)));
    for (const char* line : {"You defeated Bea", "+30 points added!", "total matches played:1 and matches won: 1"}) {
        EXPECT_TRUE(game.has(line)) << line;
    }
}

TEST(Duel, GoesFromTheSearchToTheResultAndItsChat) {
    World world;
    Player& ann = world.playerInLobby({.name = "Ann"});
    Player& bea = world.playerInLobby({.name = "Bea"});
    play(ann, "Duel");
    play(bea, "Duel");
    // Only Ann dodges, so Bea dies first. The score check rules out the time before the jump, when
    // Bea's figure is hidden too.
    dodgeUntil(ann, [&] { return !skyOf(bea).player.shown && skyOf(bea).score > 0; });
    EXPECT_FALSE(skyOf(ann).opponent_shown);
    EXPECT_NEAR(skyOf(bea).opponent_x, skyOf(ann).player.position().x, 60);
    fallToDeath(ann);
    ann.settle();

    EXPECT_TRUE(ann.has("You defeated Bea"));
    for (const char* line : {"You lost from Ann", "-30 points removed!", "total matches played:1 and matches won: 0"}) {
        EXPECT_TRUE(bea.has(line)) << line;
    }
    bea.type("Say something and press Enter", "<b>gg</b> & bye");
    bea.hitKey(Key::kEnter);
    bea.hitKey(Key::kEnter);
    // The tags and the ampersand arrive as typed, so chat text is not read as markup.
    EXPECT_TRUE(ann.sees("Bea: <b>gg</b> & bye"));

    bea.tap("Back");
    ann.settle();
    EXPECT_FALSE(isOpen(ann) || isOpen(bea));
    EXPECT_EQ(ann.hub.records.player_record.duels_won, 1);
    EXPECT_EQ(bea.hub.records.player_record.duels_played, 1);
    EXPECT_EQ(bea.record().duels_won, 0);
}

TEST(Duel, KeepsTheOpponentsLinesFromTheStartForTheResultPanel) {
    ScriptedGame game;
    game.receive(kRoom, "smp", "Bea Two", 42);
    // Lines come in before the start, during the fall and after the result, and the panel has to
    // list them all in that order.
    game.receive(kRoom, "cmp", "Bea", "good luck");
    game.receive(kRoom, "fs");
    dodgeUntil(game, [&] { return skyOf(game).score > 10; });
    game.receive(kRoom, "cmp", "Bea", "<i>catch</i> me");
    game.receive(kRoom, "ump", "dieR");
    fallToDeath(game);
    game.settle();
    game.receive(kRoom, "cmp", "Ann", "gg");
    EXPECT_TRUE(game.sees("Bea: good luck\nBea: <i>catch</i> me\nAnn: gg\n")) << game.shownText();
}

// A death by a rocket knocks no box, so a game that hears of it is the one to match.
TEST(Duel, ADeathByABoxThatIsNotThereSkipsOnlyTheKnock) {
    // Each game gets the seed 42 and the same steps up to the death, so the box lists of two games
    // can differ only by what the death did.
    const auto duel_until_the_opponent_dies = [](ScriptedGame& game, const Message& death) {
        game.receive(kRoom, "smp", "Bea Two", 42);
        game.receive(kRoom, "fs");
        dodgeUntil(game, [&] { return skyOf(game).boxes.size() >= 3; });
        game.receive(kRoom, death);
        EXPECT_FALSE(skyOf(game).opponent_shown);
        EXPECT_TRUE(game.has("Bea Two"));
    };
    ScriptedGame rocket;
    duel_until_the_opponent_dies(rocket, Message::of("ump", "dieR"));
    ScriptedGame knock;
    duel_until_the_opponent_dies(knock, Message::of("ump", "die", 0));
    EXPECT_TRUE(skyOf(knock).boxes[0].dented);
    EXPECT_NE(skyOf(knock).boxes, skyOf(rocket).boxes);
    // Taken before the next 24 frames run, the size is the first index out of range at the moment
    // of the death.
    const auto just_past = static_cast<std::int32_t>(skyOf(rocket).boxes.size());
    runFrames(rocket, 24);

    for (const std::int32_t index : {-1, std::numeric_limits<std::int32_t>::min(), just_past}) {
        ScriptedGame game;
        duel_until_the_opponent_dies(game, Message::of("ump", "die", index));
        runFrames(game, 24);
        EXPECT_EQ(skyOf(game).boxes, skyOf(rocket).boxes) << index;
        fallToDeath(game);
        game.settle();
        EXPECT_EQ(takeAllButPositions(game).back(), Message::of("ampp", "wm", 30)) << index;
    }
}

TEST(Duel, LeavingClosesBothGamesBeforeOrAfterTheStart) {
    World world;
    Player& ann = world.playerInLobby();
    Player& bea = world.playerInLobby();
    // One wait ends before the fall starts and the other after it.
    for (const Duration wait : {1s, 4s}) {
        play(ann, "Duel");
        play(bea, "Duel");
        world.advance(wait);
        ASSERT_TRUE(isOpen(bea));
        ann.tapIn(*ann.hub.feature<Arcade>().game(), "Leave");
        EXPECT_FALSE(isOpen(ann) || isOpen(bea));
        EXPECT_FALSE(bea.device.audio.isLooping("wind"));
        EXPECT_EQ(bea.stage().frames.rate(), 24);
        EXPECT_TRUE(bea.sees(" has left the duel."));
        bea.tap("OK");
    }
    EXPECT_EQ(ann.record().duels_played, 0);
}

TEST(Duel, OneSeedGivesBothGamesOneCourseWhateverElseTheyDrawOn) {
    ScriptedGame ann;
    ScriptedGame bea;
    // Puts bea's own generator one draw ahead. The courses would part if they drew on it instead
    // of on the seed in "smp".
    bea.stage().random.unit();
    for (ScriptedGame* game : {&ann, &bea}) {
        game->receive(kRoom, "smp", "Rival", 161803398);
        game->receive(kRoom, "fs");
    }
    for (int frame = 0; frame < 6000; ++frame) {
        runFrames(ann, 1);
        runFrames(bea, 1);
        ASSERT_EQ(skyOf(ann).boxes, skyOf(bea).boxes) << frame;
        ASSERT_EQ(skyOf(ann).clouds, skyOf(bea).clouds) << frame;
        ASSERT_EQ(skyOf(ann).coins, skyOf(bea).coins) << frame;
        ASSERT_EQ(skyOf(ann).smoke, skyOf(bea).smoke) << frame;
    }
    // Keeps the comparison from passing on lists that stayed empty.
    EXPECT_GT(skyOf(ann).boxes.size(), 20);
}

}  // namespace
}  // namespace quorvale::test

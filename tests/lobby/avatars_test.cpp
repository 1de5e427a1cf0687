/*
 * Feeds server messages, keys and taps into a game and checks where its avatars stand, how they
 * pose and which moves the game sends out. In the scripted tests the messages are handed in
 * directly, and takeSent empties a room's outgoing queue, so a message left untaken turns up in
 * the next comparison. The journey tests at the end join two players through one server, so what
 * one does has to pass through it before the other sees it.
 */
#include <gmock/gmock.h>

#include "lobby/lobby_avatars.h"
#include "lobby/online_player_row.h"
#include "server/wardrobe.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Key;
using platform::Message;
using testing::ElementsAre;
using testing::IsEmpty;
using enum AvatarPose;
using enum RoomType;

// Moves that the scripted game sends carry this id, and the avatar spawned under it is the one
// that the keys steer.
const PlayerId kOwn = "100001";

// Null when the player has no avatar, so a test dereferences the result just where an avatar must
// exist.
LobbyAvatar* avatarOf(const Game& game, const PlayerId& player) {
    return game.hub.feature<LobbyAvatars>().find(player);
}

struct AvatarGame : ScriptedGame {
    AvatarGame() : ScriptedGame({}, {.avatars_shown = true}) {
        // Replaces the game's own reaction to an achievement, so the ids are collected here.
        hub.openers.achievement = [this](const std::string& id) { earned.push_back(id); };
    }

    LobbyAvatar& spawn(const PlayerId& player, const char* x) {
        // A second arrival under a known id is ignored, so the leave message comes first. It lets
        // a test spawn the same player again with a new place and pose.
        receive(kMiniGame, "MiniGameLV", player);
        receive(kMiniGame, "MiniGamePJ", player, "Stick;cap", x, "350", "");
        return *avatarOf(*this, player);
    }
    // A move's first argument is the player id and its second the action. Taking the actions also
    // drops the queued moves, which tests use to clear the ground before the step they check.
    std::vector<std::string> takeActions() {
        std::vector<std::string> actions;
        for (const Message& move : takeSent(kMiniGame)) actions.push_back(std::get<std::string>(move.args[1]));
        return actions;
    }

    std::vector<std::string> earned;
};

TEST(Avatars, NamesInACrowdNeverCoverEachOther) {
    AvatarGame game;
    const auto shown_names = [&game] {
        std::vector<Rect> names;
        for (const TextField* field : game.all<TextField>()) {
            if (field->text() != "Stick") continue;
            // Each name is compared with those gathered before it, so every pair is checked once.
            for (const Rect& other : names) EXPECT_FALSE(other.overlaps(field->sceneBounds()));
            names.push_back(field->sceneBounds());
        }
        return names.size();
    };
    for (const char* player : {"1", "2", "3", "4", "5"}) game.spawn(player, "200");
    const LobbyAvatar& own = game.spawn(kOwn, "200");
    // Six avatars stand on one spot, yet four names count, and the player's own must be among the
    // shown ones. Once player 1 has walked to 400, a fifth name finds room.
    EXPECT_EQ(shown_names(), 4);
    EXPECT_THAT(game.textIn(own), testing::HasSubstr("Stick"));

    game.receive(kMiniGame, "Move", "1", "Right", "400", "350");
    game.advance(7s);
    EXPECT_EQ(shown_names(), 5);
}

TEST(Avatars, ArriveOnceAndIgnoreNonsense) {
    AvatarGame game;
    const LobbyAvatar& other = game.spawn("7", "200");
    const LobbyAvatar& own = game.spawn(kOwn, "300");
    // Four messages that must change nothing: a second arrival of 7 with another hat and place, an
    // arrival at infinity, a move to no number, and a move of the player's own avatar, which the
    // keys steer and not the server.
    game.receive(kMiniGame, "MiniGamePJ", "7", "Stick;wizard", "90", "350", "");
    game.receive(kMiniGame, "MiniGamePJ", "8", "Lost", "inf", "350", "");
    game.receive(kMiniGame, "Move", "7", "Right", "NaN", "350");
    game.receive(kMiniGame, "Move", kOwn, "Right", "400", "350");
    game.settle();
    EXPECT_EQ(other.outfit(), Outfit{.hat = "cap"});
    EXPECT_EQ(avatarOf(game, "8"), nullptr);
    // Other players' avatars are half transparent, the own one is opaque.
    EXPECT_THAT((std::array{other.x(), other.alpha(), own.x(), own.alpha()}), ElementsAre(200, 0.5, 300, 1));

    game.tap("Hide avatars");
    // An avatar that arrives while avatars are hidden is still created, or spawn would have
    // nothing to return. It just isn't shown.
    EXPECT_FALSE(own.shown() || game.spawn("9", "90").shown());
    game.tap("Leave");
    EXPECT_EQ(avatarOf(game, "7"), nullptr);
}

TEST(Avatars, PlayTheMovesOfOthers) {
    struct Case {
        const char* action;
        const char* x;
        double power;
        AvatarPose pose;
        // Zero means that the move starts no tween.
        Duration time;
        Point end;
        AvatarPose end_pose;
    };
    const Case cases[] = {
        {"Right", "310", 0, kRunRight, 1300ms, {310, 340}, kRunRight},
        {"Left", "290", 0, kRunLeft, 300ms, {290, 340}, kRunLeft},
        {"Left1", "290", 0, kRunLeft, 2s, {290, 340}, kRunLeft},
        {"Stop2", "250", 0, kStandLeft, 1300ms, {250, 340}, kStandLeft},
        {"Stop2", "300", 0, kStandLeft, 0s, {300, 350}, kStandLeft},
        {"TakeMeToDatXY", "500", 0, kStandRight, 500ms, {500, 340}, kStandRight},
        {"Jump", "200", 150, kJumpRight, 1400ms, {402, 350}, kStandRight},
        {"Jump2", "200", 20, kJumpLeft, 1s, {173, 350}, kStandRight},
        {"PowerBoost2", "300", 600, kBoostLeft, 2600ms, {98, 350}, kStandRight},
        {"Dance", "200", 0, kStandRight, 0s, {300, 350}, kStandRight},
    };
    AvatarGame game;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.action);
        const LobbyAvatar& avatar = game.spawn("7", "300");
        game.receive(kMiniGame, "Move", "7", one.action, one.x, "340", one.power);
        EXPECT_EQ(avatar.pose(), one.pose);
        // Looks 50ms before the end and 50ms after it. A move of 1300ms must still run at 1250ms
        // and be over at 1350ms.
        if (one.time > 0s) game.advance(one.time - 50ms);
        EXPECT_EQ(game.stage().tweens.isMoving(avatar), one.time > 0s);
        game.advance(100ms);
        EXPECT_EQ(avatar.position(), one.end);
        EXPECT_EQ(avatar.pose(), one.end_pose);
    }
}

TEST(OwnAvatar, WalksAStepAFrameAsFarAsTheBound) {
    AvatarGame game;
    const LobbyAvatar& own = game.spawn(kOwn, "550");
    game.keyDown({.key = Key::kRight});
    game.settle();
    game.keyUp({.key = Key::kRight});
    // The first message holds the place before the step and the last one the place after it, so
    // one step is 10 wide.
    EXPECT_THAT(game.takeSent(kMiniGame), ElementsAre(Message::of("Move", kOwn, "Right", 550.0, 350.0),
                                                      Message::of("Move", kOwn, "Stop1", 560.0, 350.0)));
    game.press(game.find("walk left"));
    game.advance(1s);
    game.release();
    // One second has 24 frames, and each sends a step. Letting go adds the stop, whose 2 stands
    // for facing left.
    std::vector<std::string> expected(24, "Left");
    expected.emplace_back("Stop2");
    EXPECT_EQ(game.takeActions(), expected);
    EXPECT_EQ(own.pose(), kStandLeft);

    game.openSidePanel();
    // With the side panel open the same keys must not move the avatar.
    game.hitKey(Key::kSpace);
    game.hitKey(Key::kLeft);
    EXPECT_THAT(game.takeActions(), IsEmpty());
}

TEST(OwnAvatar, JumpsTheWayItFacesAndOnlyABoostInterrupts) {
    AvatarGame game;
    game.spawn(kOwn, "500");
    game.hitKey(Key::kLeft);
    // Drops the moves of the turn to the left, which was needed just for the direction.
    game.takeActions();
    game.hitKey(Key::kSpace);
    game.tap("jump");
    game.hitKey(Key::kShift);
    game.advance(3s);
    // The tap on jump falls into the running jump and sends nothing, while the boost breaks in at
    // once, still at 500. It lands at 500 - 202 = 298, and a single stop follows, so the broken
    // jump reports no landing of its own.
    EXPECT_THAT(game.takeSent(kMiniGame), ElementsAre(Message::of("Move", kOwn, "Jump2", 500.0, 350.0, 150, 2),
                                                      Message::of("Move", kOwn, "PowerBoost2", 500.0, 350.0, 600, 1),
                                                      Message::of("Move", kOwn, "Stop2", 298.0, 350.0)));
    EXPECT_THAT(game.earned, ElementsAre("powerbooster"));
}

TEST(OwnAvatar, ComesBackFromBeyondTheEdge) {
    AvatarGame game;
    const LobbyAvatar& stray = game.spawn(kOwn, "-500");
    game.settle();
    EXPECT_TRUE(kCanvas.contains(stray.position()));
    EXPECT_THAT(game.takeActions(), ElementsAre("TakeMeToDatXY"));

    // A jump to the right from 540 aims at 742. The second round starts from wherever the first
    // one put the avatar back, so that place must be a sound start too.
    const LobbyAvatar& own = game.spawn(kOwn, "540");
    for (int i = 0; i < 2; ++i) {
        game.tap("jump");
        game.advance(2s);
        EXPECT_THAT(game.takeActions(), ElementsAre("Jump", "TakeMeToDatXY"));
        EXPECT_EQ(own.y(), 350);
        EXPECT_LE(own.hitbox().right(), kCanvas.width);
    }
}

TEST(LobbyJourney, TwoPlayersSeeEachOtherWalkDressChatAndLeave) {
    World world;
    Player& ann = world.playerInLobby({.name = "Ann", .items = {{"cap", 1}}}, {.avatars_shown = true});
    Player& bea = world.playerInLobby({.name = "Bea"}, {.avatars_shown = true});
    const double start = avatarOf(ann, ann.id())->x();
    // Walks towards the wider side, because the start differs and the avatar needs room for more
    // than 100.
    const platform::KeyEvent key{.key = Key::kLetter, .letter = start < 300 ? 'D' : 'A'};
    ann.keyDown(key);
    world.advance(1s);
    ann.keyUp(key);
    // Gives Bea's copy, which plays the moves after they arrive, time to catch up.
    world.advance(5s);
    EXPECT_GT(std::abs(avatarOf(ann, ann.id())->x() - start), 100);
    EXPECT_NEAR(avatarOf(bea, ann.id())->x(), avatarOf(ann, ann.id())->x(), 10);

    const double place = avatarOf(bea, ann.id())->x();
    // Changes the outfit on the server itself. Bea must see the new hat without the avatar jumping
    // back to where it first arrived.
    world.server.transact([&] { world.realm().rule<server::Wardrobe>().put(ann.id(), Slot::kHat, "cap"); });
    world.advance(0s);
    EXPECT_EQ(avatarOf(bea, ann.id())->outfit().hat, "cap");
    EXPECT_EQ(avatarOf(bea, ann.id())->x(), place);

    ann.openSidePanel();
    bea.openSidePanel();
    ann.type("chat input", "<a href='event:SendChat#x'>hi</a> &lt;");
    ann.hitKey(Key::kEnter);
    bea.settle();
    // Markup in a typed line must show as the characters typed, not turn into a link or an entity.
    EXPECT_TRUE(bea.sees("Ann: <a href='event:SendChat#x'>hi</a> &lt;"));
    EXPECT_TRUE(bea.has("ONLINE USERS: 2"));
    PlayerId card;
    bea.hub.openers.player_card = [&](const PlayerId& id) { card = id; };
    bea.tapLink("Ann");
    EXPECT_EQ(card, ann.id());

    ann.dropConnection();
    EXPECT_EQ(avatarOf(bea, ann.id()), nullptr);
    EXPECT_EQ(bea.all<OnlinePlayerRow>().size(), 1);
    EXPECT_TRUE(bea.has("Room King: Bea"));
}

TEST(LobbyJourney, AModeratorTalksToStaffAndBansAPlayer) {
    World world;
    Player& moderator = world.playerInLobby({.name = "Max", .role = Role::kVip});
    Player& player = world.playerInLobby();
    moderator.openSidePanel();
    // Each line is settled before the next, so the staff line is through before the ban takes the
    // player off the list and to the banned screen.
    for (const std::string& line : {std::string("/AM watch this"), "/ban " + player.id()}) {
        moderator.type("chat input", line);
        moderator.hitKey(Key::kEnter);
        moderator.settle();
    }
    EXPECT_TRUE(moderator.sees(">>Max: watch this"));
    EXPECT_TRUE(moderator.has("ONLINE USERS: 1"));
    EXPECT_EQ(player.hub.screen(), Screen::kBanned);
}

}  // namespace
}  // namespace quorvale::test

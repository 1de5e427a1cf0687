/*
 * Follows an invitation link from the window that copies it to the rewards for both sides. The
 * first test runs two full clients, the next two send "receiveInviteLink" from bots to test the
 * server's rules, and the last makes the client's link shortening fail. Accepting an invitation
 * pays nothing by itself: the reward waits until the newcomer has played for 30 minutes, so the
 * tests move the world's clock before they count items.
 */
#include <gmock/gmock.h>

#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Invitation, AFriendFollowsTheCopiedLinkAndBothGetTheWeeksItem) {
    World world;
    Player& ann = world.playerInLobby({.name = "Ann"});
    ann.tap("Invite");
    EXPECT_TRUE(ann.has("Invited 0 friends!") && ann.has("Reset: 2026-09-28"));
    for (const char* answer : {"Copied!", "Already Copied!"}) {
        ann.tap("Copy");
        EXPECT_EQ(ann.dismissAlert(), answer);
    }
    ann.tap("close");

    Player& bea = world.device(world.server.addPlayer({.name = "Bea"}));
    // The copied link reaches the game as a launch argument, so it has to be set before Bea enters
    // the lobby.
    bea.device.desktop.arguments = {ann.device.desktop.clipboardText()};
    bea.enterLobby();
    // The id must be gone once the lobby has been entered.
    EXPECT_EQ(bea.hub.net.invitation_id, "");
    const ItemCode reward = ann.record().weekly_item;
    EXPECT_EQ(bea.count(reward), 0);

    world.advance(31min);  // Time is written each minute.
    EXPECT_EQ(bea.count(reward), 1);
    EXPECT_EQ(ann.count(reward), 1);
    EXPECT_THAT(bea.dismissAlert(), HasSubstr("Thanks for playing!"));
    EXPECT_THAT(ann.dismissAlert(), HasSubstr("Bea joined"));
    ann.tap("Invite");
    EXPECT_TRUE(ann.has("Invited 1 friends!") && ann.has("0. Bea"));
}

TEST(Invitation, CountsOnlyOnceAndOnlyForANewPlayerWhoHasSignedIn) {
    World world;
    Bot& ann = world.botInLobby();
    Bot& veteran = world.botInLobby();
    veteran.checkSignIn();
    // A week turns the veteran, who signed in at the start, into a player who no longer counts as
    // new.
    world.advance(7 * 24h);
    Bot& bea = world.botInLobby({.name = "Bea"});
    Bot& cy = world.botInLobby();
    Bot& unseen = world.botInLobby();  // Has never signed in, as no game would.
    for (Bot* newcomer : {&bea, &cy}) newcomer->checkSignIn();
    bea.send(RoomType::kLobby, "receiveInviteLink", ann.id());

    const auto before = world.server.holdings();
    // Bea has already accepted, so she can neither repeat it nor name a second inviter. Cy names
    // himself, Ann names the friend she invited, the veteran is too old, and the last one has not
    // signed in.
    const std::pair<Bot*, PlayerId> refused[] = {{&bea, ann.id()}, {&bea, veteran.id()}, {&cy, cy.id()},     {&cy, "1"},
                                                 {&ann, bea.id()}, {&veteran, ann.id()}, {&unseen, ann.id()}};
    for (const auto& [player, inviter] : refused) {
        player->received.clear();
        player->send(RoomType::kLobby, "receiveInviteLink", inviter);
        EXPECT_TRUE(player->received.has("invite_error")) << player->id() << " by " << inviter;
    }
    EXPECT_EQ(world.server.holdings(), before);
    world.advance(31min);
    // The refused requests leave no trace even after the half hour has passed.
    EXPECT_THAT(ann.record().invited_log, ElementsAre("Bea"));
}

// A farm of sign-ups: each pays only once it has played, whatever its connections, and the inviter for three a week.
TEST(Invitation, AnInviterIsPaidForAFewFriendsAWeekWhoHavePlayed) {
    World world;
    Bot& ann = world.botInLobby();
    ann.checkSignIn();
    const ItemCode reward = ann.record().weekly_item;
    std::vector<Bot*> friends;
    for (int i = 0; i < 5; ++i) {
        Bot& newcomer = world.botInLobby();
        newcomer.checkSignIn();
        newcomer.send(RoomType::kLobby, "receiveInviteLink", ann.id());
        EXPECT_THAT(newcomer.received.last("invite_success")->args.at(0),
                    testing::VariantWith<std::string>(HasSubstr("Once you have played for 30 minutes")));
        friends.push_back(&newcomer);
    }
    friends[0]->dropConnection();
    // A second connection for the same player: 15 minutes on two of them must not add up to the 30
    // that are needed.
    Bot twice = Bot::signedInAs(world.server, friends[1]->login());
    twice.enterLobby("dealer");

    world.advance(15min);
    EXPECT_EQ(friends[1]->count(reward), 0);  // A quarter of an hour, on two connections.
    world.advance(16min);
    // After 31 minutes everyone is paid except the first friend, whose connection dropped before
    // any time passed.
    for (const Bot* each : friends) EXPECT_EQ(each->count(reward), each == friends[0] ? 0 : 1);
    EXPECT_EQ(ann.count(reward), 3);
    EXPECT_EQ(ann.received.ofType("congratz").size(), 3);
    EXPECT_THAT(ann.received.last("Alert")->args.at(0),
                testing::VariantWith<std::string>(HasSubstr("the 3 rewards of this week")));
    // Four friends have qualified and are logged, though Ann was paid for three.
    EXPECT_EQ(ann.record().invited_log.size(), 4);

    // The one who left plays after all, and is paid; the inviter's week is full.
    friends[0]->enterLobby();
    world.advance(31min);
    EXPECT_EQ(friends[0]->count(reward), 1);
    EXPECT_EQ(ann.count(reward), 3);

    // A new week pays the inviter again.
    world.advance(7 * 24h);
    Bot& later = world.botInLobby();
    later.checkSignIn();
    later.send(RoomType::kLobby, "receiveInviteLink", ann.id());
    // Drops the three earlier congratulations, so that just the new week's one is counted.
    ann.received.clear();
    world.advance(31min);
    EXPECT_THAT(ann.received.ofType("congratz"), testing::SizeIs(1));
}

TEST(Invitation, AFailedShorteningIsTriedAgainAndAGoodOneKept) {
    ScriptedGame game;
    game.backend.fail(Ask::kShorten);
    game.tap("Invite");
    EXPECT_FALSE(game.has("Invite friends"));
    game.backend.stopFailing(Ask::kShorten);
    // The first opening gets a good link and the second reuses it. With the failed try before
    // them, that makes two requests, not three.
    for (int opening = 0; opening < 2; ++opening) {
        game.tap("Invite");
        game.tap("close");
    }
    EXPECT_EQ(game.backend.subjects(Ask::kShorten).size(), 2);
}

}  // namespace
}  // namespace quorvale::test

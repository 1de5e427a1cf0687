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
    bea.device.desktop.arguments = {ann.device.desktop.clipboardText()};
    bea.enterLobby();
    EXPECT_EQ(bea.hub.net.invitation_id, "");
    const ItemCode reward = ann.record().weekly_item;
    EXPECT_EQ(bea.count(reward), 1);
    EXPECT_EQ(ann.count(reward), 1);
    EXPECT_THAT(ann.dismissAlert(), HasSubstr("Bea joined"));
    ann.tap("Invite");
    EXPECT_TRUE(ann.has("Invited 1 friends!") && ann.has("0. Bea"));
}

TEST(Invitation, CountsOnlyOnceAndOnlyForANewPlayer) {
    World world;
    Bot& ann = world.botInLobby();
    Bot& veteran = world.botInLobby();
    veteran.checkSignIn();
    world.advance(7 * 24h);
    Bot& bea = world.botInLobby({.name = "Bea"});
    Bot& cy = world.botInLobby();
    bea.send(RoomType::kLobby, "receiveInviteLink", ann.id());

    const auto before = world.server.holdings();
    const std::pair<Bot*, PlayerId> refused[] = {{&bea, ann.id()}, {&bea, veteran.id()}, {&cy, cy.id()},
                                                 {&cy, "1"},       {&ann, bea.id()},     {&veteran, ann.id()}};
    for (const auto& [player, inviter] : refused) {
        player->received.clear();
        player->send(RoomType::kLobby, "receiveInviteLink", inviter);
        EXPECT_TRUE(player->received.has("invite_error")) << player->id() << " by " << inviter;
    }
    EXPECT_EQ(world.server.holdings(), before);
    EXPECT_THAT(ann.record().invited_log, ElementsAre("Bea"));
}

TEST(Invitation, AFailedShorteningIsTriedAgainAndAGoodOneKept) {
    ScriptedGame game;
    game.backend.fail(Ask::kShorten);
    game.tap("Invite");
    EXPECT_FALSE(game.has("Invite friends"));
    game.backend.stopFailing(Ask::kShorten);
    for (int opening = 0; opening < 2; ++opening) {
        game.tap("Invite");
        game.tap("close");
    }
    EXPECT_EQ(game.backend.subjects(Ask::kShorten).size(), 2);
}

}  // namespace
}  // namespace quorvale::test

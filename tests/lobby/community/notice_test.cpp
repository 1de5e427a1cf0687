/*
 * Checks the notice at sign-in, which pays 100 coins once. One test launches the same login again
 * and again through the client; the other sends "notify" from a bot in different task rooms.
 */
#include <gmock/gmock.h>

#include "common/messages/shell.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

TEST(SignInNotice, GreetsUntilItsRewardIsTaken) {
    World world;
    const server::Login login = world.server.addPlayer();
    const auto sign_in = [&]() -> Player& {
        Player& game = world.device(login);
        game.launch();
        return game;
    };
    // Leaving by Back takes no reward, so the next launch must show the notice again.
    Player& first = sign_in();
    first.tap("Back");
    first.settle();
    EXPECT_EQ(first.coins(), 0);
    EXPECT_TRUE(world.realm().tasks.all().empty());

    Player& second = sign_in();
    // A later task room must not get the answer.
    second.hub.callTask(second.hub.net.first_client, task::kCheckBan, {}, false);
    second.tap("Inbox");
    second.tap("Free!");
    second.settle();
    EXPECT_EQ(second.dismissAlert(), "You got 100 coins!");
    EXPECT_EQ(second.hub.records.player_record.coins, 100);
    EXPECT_FALSE(sign_in().has("Inbox"));
}

TEST(SignInNotice, PaysOnceAndOnlyInItsOwnRoom) {
    TestServer server;
    Bot ann(server);
    // This room belongs to another task, so "notify" pays nothing here.
    ann.runTask(task::kCheckBan);
    ann.send(RoomType::kTask, "notify");
    EXPECT_EQ(ann.record().coins, 0);
    for (int visit = 0; visit < 2; ++visit) {
        ann.checkSignIn();
        ann.send(RoomType::kTask, "notify");
    }
    EXPECT_EQ(ann.record().coins, 100);
}

}  // namespace
}  // namespace quorvale::test

/*
 * Checks the poll window against a hand-made record, then voting against a real server. The window
 * ranks options by votes; the server takes one vote from each player.
 */
#include <gmock/gmock.h>

#include "common/poll_record.h"
#include "lobby/community/poll_window.h"
#include "platform/json.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using testing::HasSubstr;

TEST(Poll, ListsTheEightBestOptionsWithSharesCutDown) {
    ScriptedGame game;
    // Two of three votes are 66.7%, shown as 66, and one is 33.3%, shown as 33. Nine options leave
    // one too many for the list.
    PollRecord poll{.question = "<b>Why?", .options = {{1, "one", "", 1}, {2, "two", "#FF0000", 2}}, .votes = 3};
    for (std::int32_t id = 3; id <= 9; ++id) poll.options.push_back({id, platform::concat("none ", id)});
    game.backend.setRecord("QuorvaleDB", "poll", poll.toJson());
    game.openFeature("Polls");
    EXPECT_THAT(game.shownText(), HasSubstr("<b>Why?\n1.\ntwo\n66%\n2.\none\n33%\n3.\nnone 3\n0%"));
    EXPECT_TRUE(game.has("none 8"));
    EXPECT_FALSE(game.has("none 9"));
}

TEST(Poll, CountsOneVoteForEachPlayer) {
    World world;
    Bot& forger = world.botInLobby();
    // Neither an unknown option nor a "no" may count, or Ann's vote below would not make 100%.
    forger.send(RoomType::kLobby, "poll", "yes", 99);
    forger.send(RoomType::kLobby, "poll", "no", 1);
    Player& ann = world.playerInLobby();
    ann.openFeature("Polls");
    ann.tap("Guild tournaments");
    EXPECT_EQ(ann.answerYes(), "Are you sure you want to choose this option: Guild tournaments?");
    EXPECT_EQ(ann.dismissAlert(), "Thank you for voting!");
    ann.tap("More pets");
    ann.answerYes();
    EXPECT_THAT(ann.dismissAlert(), HasSubstr("already voted"));
    EXPECT_THAT(ann.shownText(), HasSubstr("1.\nGuild tournaments\n100%"));
    EXPECT_FALSE(ann.top<PollWindow>().waiting().visible());
}

}  // namespace
}  // namespace quorvale::test

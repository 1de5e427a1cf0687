/*
 * Checks what a player meets on the way in: the sign-in check, reward codes, the identity check,
 * the tutorial mark, and the tables and names that the game reads. Bots run tasks or send lobby
 * messages, and the tests look at the messages that come back, at whether the bot is still in the
 * room and at the records as served. Reward codes are also tried with failing writes and across a
 * restart, since a payment and the note that it was made must stand or fall together.
 */
#include <gmock/gmock.h>

#include "common/messages/shell.h"
#include "common/tables.h"
#include "platform/json.h"
#include "server/tasks/sign_in_check.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;

TEST(SignInCheck, InvitesTheRewardCodeBeforeTheMessageOnWhichTheGameLeaves) {
    TestServer server;
    Bot bot(server);
    // Taken by reference, because the assignments below must replace the function that the running
    // server calls; a copy would change nothing.
    auto& notice_for = server.realm().rule<server::SignInCheck>().notice_for;

    // No notice gives five empty texts and a true at the end. ElementsAre also fixes the order,
    // with dbCheckDone2 first, and allows no further message in the room.
    notice_for = [](server::Member&) { return std::nullopt; };
    bot.checkSignIn();
    EXPECT_THAT(
        bot.received.in(RoomType::kTask),
        ElementsAre(Message::of("dbCheckDone2"), Message::of("dbCheckDone", bot.id(), "", "", "", "", "", true)));

    // The five parts of the notice fill the same five places in their order, and the last value
    // turns to false.
    notice_for = [](server::Member&) { return server::SignInCheck::Notice{"a", "b", "c", "d", "e"}; };
    bot.checkSignIn();
    EXPECT_EQ(bot.received.last("dbCheckDone"), Message::of("dbCheckDone", bot.id(), "a", "b", "c", "d", "e", false));
}

TEST(SignInCheck, RefusesAnotherPlayersVerification) {
    TestServer server;
    Bot ann(server), bob(server);
    // The value is a genuine one, only it belongs to Bob, so being well formed isn't enough to
    // pass.
    ann.runTask(task::kCheckSignIn, {{"namehash", server.realm().accounts.verificationOf(bob.id())}});
    EXPECT_THAT(ann.received.typesIn(RoomType::kTask), ElementsAre("Alert"));
    EXPECT_FALSE(ann.isIn(RoomType::kTask));
}

TEST(RewardCodes, PayEachPlayerOnceAndReportAFailedCommit) {
    TestServer server;
    Bot ann(server), bob(server);
    // Clears first and returns only the message types of the task's room, so each expectation
    // below sees one attempt by itself.
    const auto redeem = [](Bot& bot, const std::string& code) {
        bot.received.clear();
        bot.runTask(task::kGiveItem, {{"code", code}});
        return bot.received.typesIn(RoomType::kTask);
    };

    // With the commit failing, Ann must hear an Alert and no congratulation. The same code works
    // straight afterwards, so the failed attempt didn't use it up.
    server.failWrites(true);
    EXPECT_THAT(redeem(ann, "welcome"), ElementsAre("Alert"));
    server.failWrites(false);
    EXPECT_THAT(redeem(ann, "welcome"), ElementsAre("congratz", "refresh"));
    // That Ann has had this code must be known after a restart as well. Bob's success further down
    // shows that the note is kept for each player.
    server.restart();
    EXPECT_THAT(redeem(ann, "welcome"), ElementsAre("Alert"));
    EXPECT_THAT(redeem(ann, "guess"), ElementsAre("Alert"));
    EXPECT_THAT(redeem(bob, "welcome"), ElementsAre("congratz", "refresh"));
    // Ann has tried four times by now, and the totals show a single payment.
    EXPECT_EQ(ann.count("partyhat"), 1);
    EXPECT_EQ(ann.record().coins, 100);
}

TEST(IdentityCheck, PutsOutAGameThatClaimsAnotherId) {
    TestServer server;
    Bot ann(server), bob(server);
    // CheckID carries the id twice, and a foreign one in either place is enough to put the game
    // out.
    const std::pair<Message, bool> cases[] = {
        {Message::of("CheckID", ann.id(), ann.id()), true},  {Message::of("CheckMAID", ann.id()), true},
        {Message::of("CheckID", ann.id(), bob.id()), false}, {Message::of("CheckID", bob.id(), ann.id()), false},
        {Message::of("CheckMAID", bob.id()), false},
    };
    for (const auto& [message, stays] : cases) {
        // Joins again in each round, as a failed check has removed Ann from the lobby. Being put
        // out must not bar her from coming back, and joining while she is still inside must
        // succeed too.
        ASSERT_TRUE(ann.join(RoomType::kLobby));
        ann.send(RoomType::kLobby, message);
        EXPECT_EQ(ann.isIn(RoomType::kLobby), stays) << message;
    }
}

TEST(Tutorial, IsNotedInTheRecordThatTheGameReloads) {
    TestServer server;
    Bot bot(server, {.tutorial_done = false});
    ASSERT_TRUE(bot.join(RoomType::kLobby));
    // The field is absent until the tutorial is done, and its mere presence is what the test looks
    // for, whatever its value.
    EXPECT_FALSE(bot.load(table::kPlayers, bot.id())->contains("tutorial"));
    bot.send(RoomType::kLobby, "finish");
    EXPECT_TRUE(bot.received.has("refresh"));
    EXPECT_TRUE(bot.load(table::kPlayers, bot.id())->contains("tutorial"));
}

TEST(Tables, ServeWhatIsPublishedAndNothingElse) {
    TestServer server;
    Bot ann(server, {.name = "Ann", .role = Role::kVip, .items = {{"cap", 2}}, .coins = 7, .green_cash = 9});
    // This record does exist, so the "not found" for it below comes from the table being
    // unpublished. The error thus doesn't reveal that there is anything there.
    server.transact([&] { server.realm().store.put("private", "k", {{"a", 1}}); });

    const platform::Json record = *ann.load("NaN", ann.id());
    const platform::Json expected = {{"key", ann.id()}, {"MyName", "Ann"}, {"First_Name", "Ann"}, {"Vaule", "vip"},
                                     {"Coins", 7},      {"GreenCash", 9},  {"Sesi", false},       {"Level", 1}};
    // Only the fields listed are compared, so the served record may hold more.
    for (const auto& field : expected.items()) EXPECT_EQ(record.at(field.key()), field.value()) << field.key();
    EXPECT_THAT(ann.vault(), testing::FieldsAre(ElementsAre(testing::Pair("cap", 2)), 9));

    const auto config = ConfigRecord::parse(*ann.load("QuorvaleDB", "access_token"));
    EXPECT_EQ(config.online_users.size(), allLobbies().size());
    EXPECT_TRUE(config.items_value.contains("cap"));
    EXPECT_FALSE(config.leaderboard_rewards.empty());
    EXPECT_TRUE(ann.load("NaN", "all") && ann.load("NaNQuorvaleNaNs", "Winner"));

    // The first element is spelled out as a pair because the list takes its type from it; the
    // plain braces after it couldn't supply one.
    for (const auto& [name, key] : {std::pair{"private", "k"}, {"NaN", "7"}, {"accounts", "100001"}}) {
        EXPECT_EQ(ann.load(name, key).error().kind, platform::Error::Kind::kNotFound) << name;
    }
    EXPECT_FALSE(ann.loadRange({"NaN", "Coins", std::nullopt, 5}));
}

TEST(Players, NamesAreUniqueAndSortedWhateverTheirCaseAndColours) {
    TestServer server;
    Bot zed(server, {.name = "Zed"}), bea(server, {.name = "bea"}), cal(server, {.name = "Cal"});
    // The colour tag splits the name, yet it must count as "Al" and so come before "bea" and
    // "Cal".
    server.update(zed.id(), [](PlayerRecord& record) { record.name = "<font color='#FF0000'>A</font>l"; });

    // Reads names in order from a starting text. "BE" finds "bea" and then "Cal", so case doesn't
    // matter, and a negative limit gives nothing rather than everything.
    const auto ids_from = [&](const std::string& start, int limit) {
        const auto records = zed.loadRange({"NaN", "MyName", start, limit});
        std::vector<PlayerId> ids;
        for (const auto& record : *records) ids.push_back(record["key"]);
        return ids;
    };
    EXPECT_THAT(ids_from("", 2), ElementsAre(zed.id(), bea.id()));
    EXPECT_THAT(ids_from("BE", 5), ElementsAre(bea.id(), cal.id()));
    EXPECT_THAT(ids_from("", -1), ElementsAre());

    // "zed" is still taken although that player has gone by "Al" since the update above. Spaces
    // around a name or doubled inside it make no new name either, and the team's name is refused
    // although no player here bears it.
    for (const char* taken : {"AL", "<b>zed</b>", " Bea ", "Quorvale  Team"}) {
        EXPECT_ANY_THROW(server.update(cal.id(), [&](PlayerRecord& record) { record.name = taken; })) << taken;
    }
}

}  // namespace
}  // namespace quorvale::test

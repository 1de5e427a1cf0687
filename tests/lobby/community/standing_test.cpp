/*
 * Covers how players are seen and ranked: cards, name search, leaderboards, bought ranks and
 * renaming. Tests with ScriptedGame feed the client replies by hand and check what it shows and
 * sends; those with World or TestServer run the real rules and read records back. The leaderboard
 * tests lean on a clock that they move themselves, because play time, weekly prizes and the
 * refreshing of boards all depend on it. Where several boards are compared, a helper turns the
 * latest reply into one line of text.
 */
#include <gmock/gmock.h>

#include "common/leaderboard_entry.h"
#include "common/widgets/item_icon.h"
#include "lobby/community/player_card.h"
#include "lobby/community/search_window.h"
#include "platform/json.h"
#include "server/database.h"
#include "server/lobby/play_time.h"
#include "server/minigame/highscores.h"
#include "server/trade_log.h"
#include "support/guild_setup.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum RoomType;

TEST(PlayerCard, ShowsWhatTheServerKnowsAndLeadsToTheItems) {
    World world;
    Player& ann = world.playerInLobby({.coins = 2});
    Bot& bea = world.botInLobby({.name = "Bea", .items = {{"cap", 7}}, .coins = 321});
    // Each round moves one coin from Ann to Bea, so her 321 become 323. The second trade with the
    // same partner adds no trust point, and the second report by the same player does not count.
    for (int i = 0; i < 2; ++i) {
        world.server.transact([&] { server::swapAndLog(world.realm(), {bea.id()}, {.player = ann.id(), .coins = 1}); });
        ann.hub.net.lobby_connection.send("report", "yes", bea.id());
        ann.settle();
        ann.dismissAlert();
    }
    addGuild(world.server, {.id = "Owls"}, {bea.id()});
    bea.send(kLobby, "verify");

    ann.openSidePanel();
    ann.tap("Bea");
    const std::string card = ann.textIn(ann.top<PlayerCard>());
    for (const char* line : {"Stats: Bea", "Coins\n323", "Trust points\n1", "Scam reports\n1", "Verified", "Owls"}) {
        EXPECT_THAT(card, HasSubstr(line));
    }
    ann.tapIn(ann.top<PlayerCard>(), "ID: " + bea.id());
    EXPECT_EQ(ann.device.desktop.clipboard, bea.id());
    ann.tap("View items");
    ann.settle();
    // Going to the items must close the card, not leave it beneath them.
    EXPECT_THAT(ann.all<PlayerCard>(), IsEmpty());
    EXPECT_EQ(ann.top<ItemIcon>().code(), "cap");
}

TEST(PlayerCard, EveryReplyFillsItAnew) {
    ScriptedGame game;
    game.hub.openers.player_card("8");
    game.receive(kLobby, "GotPStats", "7", "Old", 0, "", 1, 2, 3, "", true, false, "https://example.org/7");
    game.tap("Profile");
    // This reply lacks the verified flag and the address, so neither may survive from the one
    // before: the second tap on Profile opens nothing.
    game.receive(kLobby, "GotPStats", "8", "New", 999, "", 1, 2, 3, "", false, false, "");
    game.tap("Profile");
    EXPECT_THAT(game.device.desktop.opened_urls, ElementsAre("https://example.org/7"));
    EXPECT_FALSE(game.has("Verified"));
    game.tap("Report");
    EXPECT_EQ(game.answerNo(), "Are you sure you want to report Id: 8?");
    // A "no" is sent to the server as well, with the id from the latest reply.
    EXPECT_THAT(game.takeSent(kLobby), ElementsAre(Message::of("GetPStats", "8"), Message::of("report", "no", "8")));
}

TEST(PlayerCard, ACardOfNobodyGoesAndLeavesTheReason) {
    World world;
    Player& ann = world.playerInLobby();
    ann.hub.openers.player_card("7");
    ann.settle();
    EXPECT_EQ(ann.dismissAlert(), "There is no such player.");
    ann.hub.openers.guild_card("Dodos");
    ann.settle();
    EXPECT_EQ(ann.dismissAlert(), "There is no such guild.");
    EXPECT_THAT(ann.all<Window>(), IsEmpty());
}

TEST(PlayerSearch, ListsFiveNamesFromTheTypedOneAndCopiesAnId) {
    World world;
    Player& ann = world.playerInLobby({.name = "Ann"});
    const PlayerId bea = world.server.addPlayer({.name = "Bea"}).id;
    // In order of name the list from "be" runs Bea, Cy, Dee, Eve, Flo. Gus would be the sixth, and
    // Ann comes before the typed text.
    for (const char* name : {"Cy", "Dee", "Eve", "Flo", "Gus"}) world.server.addPlayer({.name = name});
    ann.hub.openers.player_search("be");
    ann.settle();
    const std::string results = ann.textIn(ann.top<SearchWindow>());
    EXPECT_THAT(results, AllOf(HasSubstr("Search Results Of: be"), HasSubstr("Flo"), Not(HasSubstr("Gus")),
                               Not(HasSubstr("Ann"))));
    ann.tap("Bea");
    EXPECT_EQ(ann.device.desktop.clipboard, bea);

    ann.hub.openers.player_search("zz");
    ann.settle();
    EXPECT_TRUE(ann.has("No players found."));
    ann.tap("close");
    ann.settle();
    // The second search opened a window of its own, so closing it leaves the first.
    EXPECT_EQ(ann.all<SearchWindow>().size(), 1);
}

TEST(Leaderboard, AsksOncePerTabAndShowsTenRowsWithTheirRewards) {
    ScriptedGame game;
    game.hub.records.config_record.leaderboard_rewards = {{"cap", 3}, {"sword", 1}};
    game.openFeature("Top 10");
    // An unreadable reply must not stop the window from working.
    game.receive(kLobby, "leaderboard", "{broken");
    // Opening the window has already asked for this tab, so the tap sends nothing; the list of
    // requests at the end holds "coins" once.
    game.tap("Coins");
    game.tap("Popularity");
    EXPECT_TRUE(game.has("GUILD") && game.has("LIKES"));
    game.receive(kLobby, "leaderboard", R"([{"name": "<b>Owls", "score": 42}])");
    EXPECT_TRUE(game.has("<b>Owls") && game.has("42"));
    game.tap("Time");
    // Eleven equal entries, one more than the board has rows for.
    game.receive(kLobby, "leaderboard", formatLeaderboard({11, {"Bea", "5 min"}}));
    EXPECT_TRUE(game.has("USER") && game.has("10.") && !game.has("11."));
    EXPECT_EQ(game.top<ItemIcon>().code(), "sword");
    EXPECT_THAT(game.takeSent(kLobby),
                ElementsAre(Message::of("leaderboard", "coins"), Message::of("leaderboard", "popularity"),
                            Message::of("leaderboard", "time")));
}

// Asks for a board and joins its entries as "name=score;", so order, names and scores are compared
// in one go. It reads the latest reply, so it relies on the server having answered by the time
// send returns.
std::string ranking(Bot& bot, std::string_view board) {
    bot.send(kLobby, "leaderboard", board);
    std::string text;
    for (const auto& entry : parseLeaderboard(std::get<std::string>(bot.received.last("leaderboard")->args[0]))) {
        text += entry.name + '=' + entry.score + ';';
    }
    return text;
}

TEST(Leaderboard, RanksRealData) {
    World world;
    Bot& ann = world.botInLobby({.name = "Ann", .items = {{"cap", 2}, {"sword", 1}}, .coins = 5});
    // Ann plays these 61 minutes alone and the next 2 together with Bea, which gives 1 h 3 min
    // against 2 min.
    world.advance(61min);
    Bot& bea = world.botInLobby({.name = "Bea", .items = {{"cap", 1}}, .coins = 9, .green_cash = 4});
    world.advance(2min);
    // With 99 coins this player would lead the coins board, but the ban keeps the name off it.
    world.server.update(world.server.addPlayer({.coins = 99}).id, [](PlayerRecord& record) { record.banned = true; });
    world.server.transact([&] { server::setBestScore(world.realm().store, ann.id(), 70); });
    addGuild(world.server, {.id = "Ants"}, {ann.id()});
    addGuild(world.server, {.id = "Bees"}, {bea.id()});
    ann.send(kLobby, "Like", "Bees");

    // Items are added up over all kinds, so Ann's 2 and 1 make 3. She has no green cash and is
    // missing from that board, whereas a guild without likes is still listed. An unknown board
    // comes back empty.
    const std::pair<const char*, const char*> boards[] = {
        {"coins", "Bea=9;Ann=5;"},
        {"greencash", "Bea=4;"},
        {"items", "Ann=3;Bea=1;"},
        {"time", "Ann=1 h 3 min;Bea=2 min;"},
        {"popularity", "Bees=1;Ants=0;"},
        {"score", "Ann=70;"},
        {"nonsense", ""},
    };
    for (const auto& [board, expected] : boards) EXPECT_EQ(ranking(ann, board), expected) << board;
}

// More banned players than a board has places outrank everyone, and of equals the older player goes first. A world
// from before the boards were kept gains them once, and ranks alike.
TEST(Leaderboard, PassesOverTheBannedAndRanksAnUpgradedWorldAlike) {
    World world;
    Bot& ann = world.botInLobby({.name = "Ann", .items = {{"cap", 2}}, .coins = 5});
    world.advance(2min);
    Bot& bea = world.botInLobby({.name = "Bea", .items = {{"cap", 1}, {"sword", 1}}, .coins = 5, .green_cash = 1});
    world.advance(1min);
    PlayerId cheat;
    // Twelve outnumber the ten places, so a board that took the top ten first and removed the
    // banned afterwards would come out empty.
    for (int i = 0; i < 12; ++i) {
        cheat = world.server.addPlayer({.items = {{"cap", 99}}, .coins = 99, .green_cash = 99}).id;
        world.server.update(cheat, [](PlayerRecord& record) { record.banned = true; });
        world.server.transact([&] { server::setBestScore(world.realm().store, cheat, 99); });
    }
    world.server.transact([&] {
        server::setBestScore(world.realm().store, ann.id(), 30);
        // Duel points count towards the same board as best scores, so Bea's 30 here tie with Ann's
        // 30.
        server::addDuelPoints(world.realm().store, bea.id(), 30);
    });
    // A guild stays listed though its one member is banned. Cats is founded first, yet Ants stands
    // before it with equal likes, so the order of founding does not decide.
    addGuild(world.server, {.id = "Cats"}, {cheat});
    addGuild(world.server, {.id = "Bees"}, {bea.id()});
    addGuild(world.server, {.id = "Ants"}, {ann.id()});
    ann.send(kLobby, "Like", "Bees");
    ann.send(kLobby, "Like", "Bees");

    const std::pair<const char*, const char*> boards[] = {
        {"coins", "Ann=5;Bea=5;"},
        {"greencash", "Bea=1;"},
        {"items", "Ann=2;Bea=2;"},
        {"time", "Ann=3 min;Bea=1 min;"},
        {"popularity", "Bees=1;Ants=0;Cats=0;"},
        {"score", "Ann=30;Bea=30;"},
    };
    for (const auto& [board, expected] : boards) EXPECT_EQ(ranking(ann, board), expected) << board;

    // Takes the database back to the state before the boards were kept: without its index, its
    // tables and its version number, the next start has to build them again from the other data.
    world.server.transact([&] {
        for (const char* step : {"DROP INDEX holdings_by_count", "DROP TABLE standings", "DROP TABLE guild_popularity",
                                 "DROP TABLE kept", "PRAGMA user_version = 2"}) {
            world.realm().store.database().write(step);
        }
    });
    world.server.restart();
    // The restart calls for a new sign-in. No time has passed on the clock, so the very same
    // expectations hold, play times included.
    Bot again = Bot::signedInAs(world.server, ann.login());
    again.enterLobby();
    for (const auto& [board, expected] : boards) EXPECT_EQ(ranking(again, board), expected) << "upgraded: " << board;
}

TEST(Leaderboard, IsWorkedOutOnlyNowAndThen) {
    World world;
    Bot& ann = world.botInLobby({.name = "Ann", .coins = 5});
    // The first request fixes the board, so Bea's 9 coins do not show until ten seconds have gone
    // by.
    ranking(ann, "coins");
    world.server.addPlayer({.name = "Bea", .coins = 9});
    EXPECT_EQ(ranking(ann, "coins"), "Ann=5;");
    world.advance(10s);
    EXPECT_EQ(ranking(ann, "coins"), "Bea=9;Ann=5;");
}

TEST(Leaderboard, AWeeksTimeIsRewardedOnceAndStartsOver) {
    World world;
    Bot& ann = world.botInLobby({.name = "Ann"});
    Bot& bea = world.botInLobby({.name = "Bea"});
    world.advance(11h);
    bea.leave(kLobby);
    world.advance(7 * 24h);
    // 179 hours have passed, 168 of them in the finished week, which leaves Ann 11 hours in the
    // new one and Bea none. The board is asked for twice to show that the prize is not paid twice.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(ranking(ann, "time"), "Ann=11 h 0 min;");
    const auto rewards = ConfigRecord::parse(world.realm().data("config")).leaderboard_rewards;
    EXPECT_EQ(ann.count(rewards[0].item), rewards[0].amount);
    EXPECT_EQ(bea.count(rewards[1].item), rewards[1].amount);
}

// A prize for play time takes a good part of the week in lobbies, and stays with its winner.
TEST(Leaderboard, AWeeksPrizeTakesHoursOfPlayAndStaysWithItsWinner) {
    World world;
    Bot& ann = world.botInLobby({.name = "Ann"});
    Bot& bea = world.botInLobby({.name = "Bea"});
    // Ann stops at 70 seconds, far below the minimum. Bea plays the same 70 seconds and then the
    // rest, so she reaches the minimum exactly, which is enough.
    world.advance(70s);
    ann.leave(kLobby);
    world.advance(std::chrono::minutes(server::Settings{}.play_time_prize_minutes) - 70s);
    bea.leave(kLobby);
    world.advance(7 * 24h);
    world.botInLobby({.name = "Cid"});  // Who comes by first sets off the week's end.
    const auto rewards = ConfigRecord::parse(world.realm().data("config")).leaderboard_rewards;
    EXPECT_EQ(bea.count(rewards[0].item), rewards[0].amount);
    // Ann came second but played too little, so the second prize goes to nobody.
    EXPECT_EQ(ann.count(rewards[1].item), 0);
    // Nothing of the prize may be passed on to another player.
    EXPECT_EQ(world.realm().ledger.passable(server::Account::of(bea.id()), rewards[0].item), 0);
}

TEST(Leaderboard, TimeRunsOnceForAPlayerInManyLobbiesOrOnManyConnections) {
    TestServer server;
    Bot honest(server);
    honest.enterLobby();
    Bot cheat(server);
    // One connection in five lobbies, and a second one below, must still count each second once.
    for (const char* lobby : {"quorvale", "dashlingner", "ebola", "dealer", "exchange"})
        ASSERT_TRUE(cheat.join(kLobby, lobby));
    Bot second = Bot::signedInAs(server, cheat.login());
    ASSERT_TRUE(second.join(kLobby, "quorvale"));
    Bot switcher(server);
    for (const char* lobby : {"ebola", "dealer"}) ASSERT_TRUE(switcher.join(kLobby, lobby));
    // Catches up first, so time that has not been written yet is included.
    const auto seconds = [&server](const Bot& bot) {
        server.realm().rule<server::PlayTime>().catchUp();
        return server.realm().rule<server::PlayTime>().secondsOf(bot.id());
    };

    server.clock().advance(100s);
    switcher.leave(kLobby);
    second.dropConnection();
    server.clock().advance(100s);
    switcher.dropConnection();
    server.clock().advance(100s);
    // Cheat loses the second connection after 100 seconds but stays on the first, and gets the
    // full 300. Switcher leaves one of two lobbies at 100 and drops out at 200, so 200 count.
    EXPECT_EQ(std::tuple(seconds(honest), seconds(cheat), seconds(switcher)), std::tuple(300, 300, 200));
}

// A clean stop writes all of a stay; a crash loses at most the last minute of it.
TEST(Leaderboard, TimeInALobbyIsWrittenEveryMinuteAndAtAStop) {
    TestServer server;
    // Reads without catching up, so it shows just what has been written.
    const auto written = [&server](const Bot& bot) {
        return server.realm().rule<server::PlayTime>().secondsOf(bot.id());
    };
    Bot ann(server);
    ann.enterLobby();
    server.clock().advance(8s);
    // An orderly stop after 8 seconds, well before the first regular write, must still save them.
    server.shutDown();
    server.start();
    EXPECT_EQ(written(ann), 8);

    Bot bea(server);
    bea.enterLobby();
    for (const int minutes : {1, 2, 3}) {
        server.clock().advance(server::PlayTime::kWritePeriod);
        EXPECT_EQ(written(bea), minutes * 60);
    }
    server.clock().advance(50s);
    // Here the restart plays the crash: the 50 seconds since the last write are lost and the three
    // written minutes remain.
    server.restart();
    EXPECT_EQ(written(bea), 180);
}

TEST(Ranks, AreBoughtInOrderAndGiveABadgeButNoRole) {
    World world;
    // The six ranks cost 650,000 together, and the remaining 2,500 pay for the team key, so
    // nothing is left over at the end.
    Player& ann = world.playerInLobby({.green_cash = 652'500});
    ann.openFeature("Ranks");
    const std::pair<std::string, int> ladder[] = {
        {"Attack on.. for 20,000", 134}, {"Emblem for 40,000", 132}, {"Dj for 60,000", 125},
        {"Eventer for 80,000", 124},     {"Vip for 150,000", 122},   {"Helper for teamkey + 300,000", 122},
    };
    for (const auto& [offer, badge] : ladder) {
        ann.tap("Upgrade");
        EXPECT_EQ(ann.answerYes(), "Are you sure you want to upgrade to " + offer + " Green Cash?");
        EXPECT_EQ(ann.record().level, badge);
    }
    EXPECT_EQ(ann.dismissAlert(), "This rank also needs a Team Key from the trade cash shop.");
    ann.hub.net.lobby_connection.send("ex", "teamkey");
    ann.settle();
    ann.dismissAlert();
    ann.tap("Upgrade");
    ann.answerNo();
    // 350,000 went on five ranks and 2,500 on the key. Answering no has cost nothing.
    EXPECT_EQ(ann.greenCash(), 300'000);
    ann.tap("Upgrade");
    ann.answerYes();
    EXPECT_TRUE(ann.has("You own every rank!"));
    EXPECT_EQ(ann.greenCash() + ann.count("teamkey"), 0);
    EXPECT_EQ(ann.record().level, 126);
    EXPECT_EQ(ann.record().role, Role::kNormal);
}

TEST(Ranks, AnOldRecordWithARoleIsBroughtUpToDateFirst) {
    ScriptedGame game;
    game.backend.setRecord("NaN", "100001", {{"Vaule", "vip"}});
    game.openFeature("Ranks");
    // A record with a role but no ranks makes the client ask the server for an update and wait,
    // instead of offering a rank.
    EXPECT_THAT(game.takeSent(kLobby), ElementsAre(Message::of("UpdateVer")));
    EXPECT_TRUE(game.top<Window>().waiting().visible());
    // The message below makes the window read this new record. Dj is owned but Emblem is not, so
    // the next offer is the first gap in the ladder, not the rank after the highest one owned.
    game.backend.setRecord("NaN", "100001", {{"Vaule", "vip"}, {"ranks", {{"aot", true}, {"dj", true}}}});
    game.receive(kLobby, "RankUp");
    game.tap("Upgrade");
    EXPECT_THAT(game.answerNo(), HasSubstr("Emblem"));
}

TEST(Rename, SpendsTheItemOnlyOnANameThatPasses) {
    World world;
    Player& ann = world.playerInLobby({.name = "Anna", .items = {{"rename", 1}}});
    Bot& bea = world.botInLobby({.name = "Bea Bee", .items = {{"rename", 1}}});
    ann.openFeature("Rename");
    // Only letters count towards the minimum, so "Ab1c!" has three and fails; fifteen letters are
    // one too many. "bEA  bee" matches Bea Bee, as case and repeated spaces are ignored. Ann owns
    // a single item, so the last case succeeds only if the refusals before it spent nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"Ab1c!", "The name should have more than 3 letters!"},
        {"A    ", "The name should have more than 3 letters!"},
        {"Abcdefghijklmno", "The name should be less than 15 letters!"},
        {"bEA  bee", "That name is taken."},
        {"Anna", "That is your name already."},
        {"Annabel", ""},
    };
    for (const auto& [name, alert] : cases) {
        ann.type("New name", name);
        ann.tap("Change name");
        EXPECT_EQ(ann.dismissAlert(), alert);
    }
    EXPECT_TRUE(ann.has("Your name has been changed!"));
    EXPECT_EQ(ann.hub.records.player_record.first_name, "Annabel");
    EXPECT_EQ(ann.count("rename"), 0);

    // Sent past the client's own checks: the name with tags is refused without cost, Beatrix
    // spends the item, and the third finds none left.
    for (const char* name : {"<b>Bea</b>", "Beatrix", "Without item"}) bea.send(kLobby, "rename", name);
    EXPECT_EQ(bea.record().name, "Beatrix");
}

}  // namespace
}  // namespace quorvale::test

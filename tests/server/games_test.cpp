/*
 * Plays the mini-game rules through bots that send room messages to one test server, then compares
 * what each bot gets back with what the store and the player records hold. GameRules puts three
 * players in the lobby, and each test sends their messages in a chosen order, since pairing,
 * deaths and totals are settled by which comes first. Time passes by advancing the server's clock,
 * on which the duel's lead-in and the stopwatch of a run depend. Messages pile up in each bot, so
 * an exact check covers all that came since the last clear().
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/json.h"
#include "server/minigame/duels.h"
#include "server/minigame/highscores.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

using platform::Message;
using server::Duels;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr RoomType kRoom = RoomType::kMiniGame;

class GameRules : public testing::Test {
protected:
    GameRules() {
        for (Bot* bot : {&ann, &bea, &cal}) bot->enterLobby();
        clear();
    }

    void clear() {
        for (Bot* bot : {&ann, &bea, &cal}) bot->received.clear();
    }
    // Ann searches first and waits, and Bea's search completes the pair. The lead-in has to pass
    // before deaths count, and the final clear() drops the pairing messages, so a test sees only
    // what the duel itself sends.
    void startDuel() {
        ann.send(kRoom, "sls");
        bea.send(kRoom, "sls");
        server.clock().advance(Duels::kLeadIn);
        clear();
    }
    std::int64_t points(const Bot& bot) { return server::duelPoints(server.realm().store, bot.id()); }

    // The bots take the server in their constructors, so it must be declared before them: members
    // are built in this order and destroyed in reverse.
    TestServer server;
    Bot ann{server, {.name = "Ann", .items = {{"bombwave", 1}}, .green_cash = 100'000}};
    Bot bea{server, {.name = "Bea", .green_cash = 99}};
    Bot cal{server, {.name = "Cal"}};
};

TEST_F(GameRules, PairsThoseWhoStillSearch) {
    // Cal gives up his search, so Ann must not be paired with him. Her own second "sls" must not
    // pair her with herself either; she waits until Bea comes, and Cal's later search finds
    // nobody.
    cal.send(kRoom, "sls");
    cal.send(kRoom, "sle");
    ann.send(kRoom, "sls");
    ann.send(kRoom, "sls");
    bea.send(kRoom, "sls");
    cal.send(kRoom, "sls");
    // Sent before the lead-in is over, this death must not reach Bea: her exact list below holds
    // no "ump".
    ann.send(kRoom, "ump", "dieR");
    server.clock().advance(Duels::kLeadIn);

    // The seed is not known beforehand, so it is taken from Ann's message and then expected in
    // Bea's: both must get the same one.
    const platform::Value seed = ann.received.last("smp").value().args.at(1);
    EXPECT_EQ(ann.received.last("smp"), Message::of("smp", "Bea", seed));
    EXPECT_THAT(bea.received.in(kRoom),
                ElementsAre(Message::of("sls"), Message::of("smp", "Ann", seed), Message::of("fs")));
    EXPECT_THAT(cal.received.typesIn(kRoom), ElementsAre("sls", "sle", "sls"));
}

TEST_F(GameRules, RelaysWithinThePairOnly) {
    startDuel();
    ann.send(kRoom, "ump", "pos", 120);
    // A client may not claim "leave" itself; Bea's list below goes straight from "pos" to "die".
    ann.send(kRoom, "ump", "leave");
    ann.send(kRoom, "ump", "die", -1);
    ann.send(kRoom, "cmp", "<hi>");
    // Ann owns one bombwave: the first "bw" uses it and is echoed to her, the second finds none,
    // and "sm" she does not have. "bws" goes to Bea instead of back to Ann.
    for (const char* code : {"bw", "bw", "sm", "bws"}) ann.send(kRoom, "pu", code);
    // Cal is in the same room but in no duel, so his messages reach nobody and his "dieR" and
    // "lms" change no result.
    cal.send(kRoom, "cmp", "me too");
    cal.send(kRoom, "ump", "dieR");
    cal.send(kRoom, "lms");

    const Message line = Message::of("cmp", "Ann", "<hi>");
    EXPECT_THAT(ann.received.in(kRoom), ElementsAre(line, Message::of("pu", "bw")));
    // A death is one whatever box it names: the game that hears of it knocks only a box that it has.
    EXPECT_THAT(bea.received.in(kRoom), ElementsAre(Message::of("ump", "pos", 120), Message::of("ump", "die", -1), line,
                                                    Message::of("pu", "bws")));
    EXPECT_EQ(bea.record().duels_won, 1);
    EXPECT_THAT(cal.received.in(kRoom), IsEmpty());
}

TEST_F(GameRules, TheFirstDeathDecidesOnceWhateverIsClaimed) {
    startDuel();
    // This first death settles the duel for Ann. Neither Bea's claim of a win with 9000 points nor
    // Ann's own later death may count a second game or change the points.
    bea.send(kRoom, "ump", "die", 2);
    bea.send(kRoom, "ump", "dieR");
    bea.send(kRoom, "ampp", "wm", 9000);
    ann.send(kRoom, "ump", "dieR");
    EXPECT_THAT(ann.received.in(kRoom), ElementsAre(Message::of("ump", "die", 2)));
    EXPECT_THAT((std::array{ann.record().duels_played, ann.record().duels_won}), ElementsAre(1, 1));
    EXPECT_THAT((std::array{bea.record().duels_played, bea.record().duels_won}), ElementsAre(1, 0));
    EXPECT_THAT((std::array{points(ann), points(bea)}), ElementsAre(30, 0));

    // With the roles reversed, Ann falls from 30 to 0 and Bea rises from 0 to 30. Bea's loss in
    // the first duel left her at 0, not at -30.
    startDuel();
    ann.send(kRoom, "ump", "dieR");
    EXPECT_THAT((std::array{points(ann), points(bea)}), ElementsAre(0, 30));
}

TEST_F(GameRules, TellsAWinnerWhoseGameShowsNoVictory) {
    startDuel();
    // Ann's death comes first, so Bea has won although her own death is still relayed. When Bea's
    // game then reports "lm", she is told of her victory, once for two reports; Ann's report is
    // true and gets no alert.
    for (Bot* bot : {&ann, &bea}) bot->send(kRoom, "ump", "dieR");
    for (Bot* bot : {&ann, &bea, &bea}) bot->send(kRoom, "ampp", "lm", 30);
    EXPECT_THAT(ann.received.typesIn(kRoom), ElementsAre("ump"));
    EXPECT_THAT(bea.received.typesIn(kRoom), ElementsAre("ump", "Alert"));
    // The duel is already decided, so the winner's leaving must not make a winner of Ann.
    bea.send(kRoom, "lms");
    EXPECT_FALSE(ann.received.has("Alert"));

    startDuel();
    // Here the alert comes from Ann's leaving after her death, without any report from Bea's game.
    ann.send(kRoom, "ump", "dieR");
    ann.send(kRoom, "lms");
    EXPECT_EQ(bea.received.last("Alert"), Message::of("Alert", "Ann has left the duel. You won!"));

    bea.send(RoomType::kLobby, "leaderboard", "score");
    const auto board =
        platform::Json::parse(std::get<std::string>(bea.received.last("leaderboard").value().args.at(0)));
    // Two duels won at 30 points each make 60; Ann's leaving adds nothing to the second. Scores
    // are sent as strings.
    EXPECT_EQ(board.at(0), (platform::Json{{"name", "Bea"}, {"score", "60"}}));
}

// A run ends with its total, or with a duel; a second connection is the same run.
TEST_F(GameRules, APowerUpTakesAUnitAndServesOnceARun) {
    Bot dee{server, {.name = "Dee", .items = {{"bombwave", 3}, {"adrenaline", 1}}}};
    dee.enterLobby();
    Bot other = Bot::signedInAs(server, dee.login());
    ASSERT_TRUE(other.join(kRoom, "dashlingner"));
    struct Step {
        Bot* device;
        const char* code;
        bool echoed;
    };
    const auto run_ends = [&] { dee.send(kRoom, "ts", "0"); };
    // Dee leaves before the lead-in has passed, which is enough to begin a new run.
    const auto duel_ends = [&] {
        dee.send(kRoom, "sls");
        bea.send(kRoom, "sls");
        dee.send(kRoom, "lms");
    };
    // The bombwaves go 3, 2, 1, 0 over the first three runs, one for each echoed "bw", so the
    // fourth run is refused for want of a unit and not for repetition. The single adrenaline goes
    // in the first run, and "sm" was never owned.
    const std::pair<std::function<void()>, std::vector<Step>> runs[] = {
        {[] {}, {{&dee, "bw", true}, {&dee, "bw", false}, {&other, "bw", false}, {&dee, "adl", true}}},
        {run_ends, {{&other, "bw", true}, {&dee, "adl", false}, {&dee, "sm", false}}},
        {duel_ends, {{&dee, "bw", true}, {&other, "bw", false}}},
        {run_ends, {{&dee, "bw", false}}},
    };
    for (const auto& [start, steps] : runs) {
        start();
        for (const Step& step : steps) {
            step.device->received.clear();
            step.device->send(kRoom, "pu", step.code);
            EXPECT_EQ(step.device->received.has("pu"), step.echoed) << step.code;
        }
    }
    EXPECT_EQ(dee.count("bombwave"), 0);
    EXPECT_EQ(dee.count("adrenaline"), 0);
}

TEST_F(GameRules, ALostConnectionEndsTheSearchAndTheDuel) {
    // A search that outlived its connection would pair Ann with Cal here, and Bea would be left
    // waiting.
    cal.send(kRoom, "sls");
    cal.dropConnection();
    ann.send(kRoom, "sls");
    bea.send(kRoom, "sls");
    // Ann drops during the lead-in, so Bea hears "leave" and the start that was already due must
    // not come.
    ann.dropConnection();
    server.clock().advance(Duels::kLeadIn);
    EXPECT_THAT(bea.received.ofType("ump"), ElementsAre(Message::of("ump", "leave")));
    EXPECT_FALSE(bea.received.has("fs"));
}

TEST_F(GameRules, KeepsOnlyANewBestThatThereWasTimeForAndPaysACardADay) {
    struct Case {
        platform::Duration wait;
        std::string total;
        bool is_best;
        bool earns_card;
    };
    // Each total restarts the stopwatch, so 701 after 0s is refused although it beats 700. Equal,
    // negative and non-decimal totals are no best. The card earned with 700 blocks the next for a
    // day: 5001 comes 83,190 seconds later and earns none, while 5002, at 86,790 seconds, is past
    // the 86,400 of a day.
    const Case cases[] = {{5s, "1", false, false},     {30s, "5000", false, false}, {30s, "700", true, true},
                          {0s, "701", false, false},   {30s, "700", false, false},  {30s, "-5", false, false},
                          {30s, "8e2", false, false},  {300s, "5000", true, false}, {23h, "5001", true, false},
                          {3600s, "5002", true, true}, {300s, "5003", true, false}};
    for (const Case& each : cases) {
        server.clock().advance(each.wait);
        clear();
        ann.send(kRoom, "ts", each.total);
        EXPECT_EQ(ann.received.has("highscore_disp"), each.is_best) << each.total;
        EXPECT_EQ(ann.received.has("ScratchMe"), each.earns_card) << each.total;
    }
    EXPECT_EQ(ann.received.last("highscore_disp"), Message::of("highscore_disp", 5003));
    // Both the best score and the time of the last card must survive the restart: 5004 is a new
    // best, but comes only minutes after the card of 5002.
    server.restart();
    EXPECT_EQ(server::bestScore(server.realm().store, ann.id()), 5003);
    ann.enterLobby();
    server.clock().advance(300s);
    clear();
    ann.send(kRoom, "ts", "5004");
    EXPECT_THAT(ann.received.ofType("highscore_disp"), ElementsAre(Message::of("highscore_disp", 5004)));
    EXPECT_FALSE(ann.received.has("ScratchMe"));
}

// The stopwatch is the player's: four rooms on four connections, as many as a player may hold, time one run, not four.
TEST_F(GameRules, OneRunAtATimeWhateverRoomsAndConnectionsAPlayerHolds) {
    Bot second = Bot::signedInAs(server, ann.login());
    Bot third = Bot::signedInAs(server, ann.login());
    Bot fourth = Bot::signedInAs(server, ann.login());
    const std::pair<Bot*, std::string_view> rooms[] = {
        {&ann, Bot::kLobby}, {&second, "dashlingner"}, {&third, "ebola"}, {&fourth, "dealer"}};
    for (const auto& [device, lobby] : rooms) {
        if (device != &ann) ASSERT_TRUE(device->join(kRoom, lobby));
    }
    // Each round sends four rising totals at one moment. Only the first has time behind it, so 1
    // and then 5 are kept; a stopwatch for each room would have let the best reach 8.
    int total = 0;
    for (int round = 0; round < 2; ++round) {
        server.clock().advance(6300ms);
        for (const auto& [device, lobby] : rooms) device->send(kRoom, "ts", std::to_string(++total));
    }
    std::size_t bests = 0;
    for (const auto& [device, lobby] : rooms) bests += device->received.ofType("highscore_disp").size();
    EXPECT_EQ(bests, 2);
    EXPECT_EQ(ann.received.ofType("ScratchMe").size(), 1);
    EXPECT_EQ(server::bestScore(server.realm().store, ann.id()), 5);
}

TEST_F(GameRules, RefusesABadBetAndMovesNothing) {
    const auto before = server.holdings();
    const auto expect_refused = [&](int bet, int multiplier) {
        clear();
        bea.send(RoomType::kLobby, "slots", bet, multiplier);
        EXPECT_THAT(bea.received.typesIn(RoomType::kLobby), ElementsAre("slotr2", "Alert")) << bet << "x" << multiplier;
    };
    // Bea has 99, so 100 is one too many, and INT32_MAX times 50 does not fit in 32 bits. The last
    // two bets are affordable and fail by their multiplier.
    for (const auto& [bet, multiplier] : {std::pair(0, 2), {-50, 2}, {100, 2}, {INT32_MAX, 50}, {50, 0}, {50, 4}}) {
        expect_refused(bet, multiplier);
    }
    // A bet that is valid in itself, refused because the store cannot write; the stake must not be
    // taken either.
    server.failWrites(true);
    expect_refused(50, 2);
    EXPECT_EQ(server.holdings(), before);
}

TEST_F(GameRules, TheSlotMachineFavoursTheHouseALittle) {
    constexpr int kPlays = 3000;
    std::int64_t balance = ann.record().green_cash;
    for (const int multiplier : {2, 15}) {
        clear();
        // Ann's 100,000 covers both rounds even without one win, since they stake 30,000 each; no
        // play is refused for lack of cash.
        for (int i = 0; i < kPlays; ++i) ann.send(RoomType::kLobby, "slots", 10, multiplier);
        const auto wins = std::ranges::count(ann.received.ofType("slotr"), Message::of("slotr", "won"));
        // The chance of a win is 0.95 / multiplier: 1425 of 3000 at 2, and 190 at 15. The
        // tolerance is three standard deviations of the binomial, about 82 and 40 wins.
        const double expected = kPlays * 0.95 / multiplier;
        EXPECT_NEAR(wins, expected, 3 * std::sqrt(expected * (1 - 0.95 / multiplier)));
        // Each play costs 10 and a win pays 10 times the multiplier, so 1425 wins at 2 would
        // change the balance by 10 * (2850 - 3000) = -1500. This check is exact, unlike the one on
        // the number of wins.
        balance += 10 * (wins * multiplier - kPlays);
        EXPECT_EQ(ann.record().green_cash, balance);
    }
    const auto record = bea.load("NaNQuorvaleNaNs", "risky_reels");
    // 150 is the payout of 10 at multiplier 15; a win at 2 would have paid 20.
    EXPECT_EQ(record->at("fbuid"), "Ann;fb" + ann.id() + ";150");
    EXPECT_EQ(record->at("fbuid2"), record->at("fbuid"));
}

}  // namespace
}  // namespace quorvale::test

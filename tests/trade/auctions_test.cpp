/*
 * Tests gifts of coins, auctions and the lottery from three sides. A scripted game shows which
 * messages the windows send and how they word a record; a World plays whole journeys with games
 * against the real rules; a TestServer with bots checks the rules alone. Time passes only as a
 * test advances the clock, which is what ends auctions and draws the lottery. Where a request has
 * to be refused, the ledger is compared before and after.
 */
#include "common/messages/auctions.h"

#include <gmock/gmock.h>

#include <map>

#include "common/auction_records.h"
#include "common/catalogue.h"
#include "common/refusals.h"
#include "common/tables.h"
#include "platform/json.h"
#include "support/scripted_game.h"
#include "support/world.h"
#include "trade/auction_form.h"
#include "trade/tickets_panel.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;

constexpr Duration kDay = 24h;

// Returns the auction's id.
std::string startAuction(TestServer& server, Bot& seller, const ItemCode& item, const std::string& minimum = "9000") {
    // Outside a guild nothing is put up for auction, as the refusals test below shows, so the
    // seller is made a member first.
    server.update(seller.id(), [](PlayerRecord& record) { record.in_guild = true; });
    // The last value is the length in minutes: tests that use this helper advance at least ten
    // minutes to see the end.
    seller.send(RoomType::kLobby, msg::kCreateAuction, item, minimum, "10");
    const auto listed = seller.loadRange({std::string(table::kAuctions), std::string(table::kHighestBidIndex), {}, 50});
    for (const auto& record : *listed) {
        // The auction is found by its item, so a test that needs a certain id should have only one
        // listed auction of that item. If the start was refused, the caller gets "none".
        if (AuctionRecord::parse(record).item == item) return AuctionRecord::parse(record).id;
    }
    return "none";
}

// The amount is added to the player's own earlier bid: 9000 and then 200 make a bid of 9200.
void bet(const Player& player, std::string_view coins) {
    player.type("Coins to add", coins);
    player.tap("Bet");
}

TEST(CoinGift, SendsOnceAndOnlyWhatIsWithinTheLimit) {
    ScriptedGame game;
    game.tap("Give coins");
    game.settle();
    game.tap("Give");
    game.type("Their player ID", "x7");
    game.tap("Give");
    // 50001 is just over the limit. 4294967297 is 2^32 + 1, which would pass as 1 if it were cut
    // to 32 bits, and the last number doesn't fit in 64 bits either.
    for (const char* too_much : {"50001", "4294967297", "99999999999999999999999"}) {
        game.type("Amount", too_much);
        game.tap("Give");
        EXPECT_EQ(game.dismissAlert(), "Max: 50000 Coins!");
    }
    game.type("Amount", "50000");
    game.tap("Give");
    game.tap("Give");

    // Exactly one message: the taps with a missing or too large amount sent nothing, and neither
    // did the second tap at the end. The "x" typed into the ID was dropped.
    EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(Message::of("GiveTo", "Coins", "7", 50000)));
    game.advance(1480ms);
    game.tap("Give coins");
}

// The game shows the server's refusal in the server's own words, as it comes: here, of a welcome that stays at home.
TEST(CoinGift, ShowsWhyTheServerRefusedIt) {
    World world;
    Player& ann = world.playerInLobby();
    Bot& bob = world.botInLobby();
    // These are the player's only coins, and they come from a kept mint, so there is nothing else
    // that the gift of 100 could be paid from.
    world.server.transact([&] {
        world.realm().ledger.move(server::Account::keptMint("starter kit"), server::Account::of(ann.id()),
                                  server::Currency::kCoins, 500);
    });
    ann.tap("Give coins");
    world.advance(1s);
    ann.type("Their player ID", bob.id());
    ann.type("Amount", "100");
    ann.tap("Give");
    world.advance(2s);
    EXPECT_EQ(ann.dismissAlert(), refusal::kKeptWithYou);
    EXPECT_EQ(bob.record().coins, 0);
    EXPECT_EQ(ann.coins(), 500);
}

TEST(Auction, SellsToTheBestBidderAndRefundsTheOther) {
    World world;
    Player& winner = world.playerInLobby({.name = "Mira", .coins = 20000});
    Player& loser = world.playerInLobby({.coins = 9500});
    Bot& seller = world.botInLobby({.name = "Noor", .items = {{"cap", 1}}});
    startAuction(world.server, seller, "cap");
    for (const Player* player : {&winner, &loser}) {
        player->openFeature("Auctions");
        player->tap("Auction by Noor");
    }

    // The loser leads with 9100. Another 100 would bring the winner from 9000 to 9100, a tie, so
    // at least 101 is asked for. With 200 the bid is 9200 and leads, and from then on 1 more is
    // enough to raise it.
    bet(winner, "9000");
    bet(loser, "9100");
    bet(winner, "100");
    EXPECT_EQ(winner.dismissAlert(), "Add at least 101 to make the best bid.");
    bet(winner, "200");
    winner.tap("Bet");
    EXPECT_EQ(winner.dismissAlert(), "Add at least 1 to make the best bid.");
    EXPECT_EQ(winner.textIn(winner.find("Best bet amount")), "9200\n");

    // Ten minutes is the auction's whole length, so it is over when the two players reload.
    world.advance(10min);
    for (const Player* player : {&winner, &loser}) {
        player->tap("reload");
        player->tap("Claim");
        player->dismissAlert();
        player->advance(7s);
        // A second claim has to find nothing, or the cap or the refund would be paid out twice.
        player->tap("Claim");
        EXPECT_EQ(player->dismissAlert(), "You have nothing left to claim from this auction.");
    }
    // The winner pays only the final bid, 20000 - 9200 = 10800. The loser has all 9500 back, and
    // the seller gets 9200 without claiming anything.
    EXPECT_EQ(std::pair(winner.count("cap"), winner.coins()), std::pair(1L, 10800L));
    EXPECT_EQ(std::pair(loser.count("cap"), loser.coins()), std::pair(0L, 9500L));
    EXPECT_EQ(std::pair(seller.count("cap"), seller.record().coins), std::pair(0L, 9200L));
}

TEST(Auction, EndsAfterTheServerWasDownAndPaysWhatNobodyClaims) {
    TestServer server;
    Bot seller(server, {.items = {{"cap", 1}, {"cool", 1}}});
    Bot bidder(server, {.coins = 100});
    seller.enterLobby();
    bidder.enterLobby();
    // Nobody bids on this one, so it goes back to the seller. The cap's auction, with a minimum of
    // 40, gets a bid of 60.
    const std::string unsold = startAuction(server, seller, "cool");
    bidder.send(RoomType::kLobby, msg::kBid, startAuction(server, seller, "cap", "40"), "60");

    server.stop();
    // Both auctions last ten minutes, so they end while no server is running, and the next start
    // has to catch up.
    server.clock().advance(1h);
    server.start();
    EXPECT_EQ(seller.count("cool"), 1);
    EXPECT_EQ(seller.record().coins, 60);
    // The seller is settled with at once, but the bidder's cap waits to be claimed. It is handed
    // over unasked only after the week below.
    EXPECT_EQ(bidder.count("cap"), 0);
    EXPECT_EQ(AuctionRecord::parse(*Bot(server).load(table::kAuctions, unsold)).ended, true);
    server.clock().advance(7 * kDay);
    EXPECT_EQ(bidder.count("cap"), 1);
    // Still 1: the week's settling doesn't return the unsold item a second time.
    EXPECT_EQ(seller.count("cool"), 1);
}

// A seller and a second account of theirs run an auction a minute, each of a minute, with a bid: made as fast as that,
// the ended ones are not kept for a week to be claimed, which would make every read of the list, and every start of
// an auction, read thousands. The oldest are settled as if nobody had claimed them; the latest can still be claimed.
TEST(Auction, KeepsNoMoreEndedOnesThanItsListShows) {
    constexpr int kAuctions = 60;
    TestServer server;
    Bot seller(server, {.items = {{"cap", kAuctions}}});
    // One coin for each auction, as each is won with a bid of 1.
    Bot bidder(server, {.coins = kAuctions});
    seller.enterLobby();
    bidder.enterLobby();
    std::string last;
    server.update(seller.id(), [](PlayerRecord& record) { record.in_guild = true; });
    // The clock moves after the bid, in the loop's own step, so each auction has run its minute
    // before the next one starts.
    for (int minute = 0; minute < kAuctions; ++minute, server.clock().advance(1min)) {
        seller.send(RoomType::kLobby, msg::kCreateAuction, "cap", "1", "1");
        const auto listed =
            seller.loadRange({std::string(table::kAuctions), std::string(table::kHighestBidIndex), {}, 50});
        for (const auto& record : *listed) {
            const AuctionRecord auction = AuctionRecord::parse(record);
            // The ended auctions of the same item are listed too, so the one that still runs is
            // picked out. A record without `ended` counts as running.
            if (auction.item == "cap" && !auction.ended.value_or(false)) last = auction.id;
        }
        bidder.send(RoomType::kLobby, msg::kBid, last, "1");
    }
    server.clock().advance(10min);

    int ended = 0;
    for (const std::string& id : server.realm().store.keys("auctions")) {
        ended += AuctionRecord::parse(*bidder.load(table::kAuctions, id)).ended.value_or(false) ? 1 : 0;
    }
    EXPECT_EQ(ended, 50);
    // Of 60 auctions 50 are kept, so 10 were settled and brought the bidder 10 caps. The seller
    // has all 60 coins, since payment doesn't wait for a claim.
    EXPECT_EQ(bidder.count("cap"), kAuctions - ended);
    EXPECT_EQ(seller.record().coins, kAuctions);
    bidder.send(RoomType::kLobby, msg::kClaimAuction, last);
    // The latest is among those kept, so claiming it adds the eleventh cap.
    EXPECT_EQ(bidder.count("cap"), kAuctions - ended + 1);
}

TEST(AuctionForm, SendsItsThreeValuesAsTyped) {
    ScriptedGame game({.items = {{"cap", 1}}});
    // The form is built into a bare window, with that window's own waiting sign for it to use.
    Window& window = game.hub.windows.open<Window>(WindowLayout{"", {400, 300}});
    game.hub.openers.auction_form(window.body(), {200, 170}, window.waiting());
    // The field drops the letter, so "15" is sent. The minutes are brought down from 2000 to 1440,
    // which is one day. Both travel as text.
    game.type("Coins", "1a5");
    game.type("Minutes", "2000");
    game.tap("Choose item");
    game.tap("cap");
    game.tap("Start auction");

    EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(Message::of("createAuctionPlox", "cap", "15", "1440")));
    // The server's answer is what ends the waiting, even though it carries no arguments.
    game.receive(RoomType::kLobby, "updAuction");
    EXPECT_FALSE(game.has("waiting"));
}

TEST(GiftsAuctionsAndLottery, RefusalsAreAnsweredAndMoveNothing) {
    TestServer server;
    Bot seller(server, {.items = {{"cool", 1}}});
    Bot ann(server, {.items = {{"cap", 2}, {"passbook", 1}}, .coins = 60000});
    seller.enterLobby();
    ann.enterLobby();
    const std::string theirs = startAuction(server, seller, "cool");
    const std::string own = startAuction(server, ann, "cap");
    // Taken once both auctions are running, so the cap and the other item that they hold have
    // already left their owners.
    const auto before = server.holdings();

    // Each pair is a request and the message that has to answer it beside an alert. The values sit
    // just past a limit where there is one: 50001 coins for a gift, 1441 minutes, a bid of 8999
    // under the minimum of 9000, and 60001 from a player who has 60000. Two caps are too many for
    // the lottery because one of them is in the player's own auction. The passbook is owned, and
    // still can be neither auctioned nor entered.
    const std::pair<Message, std::string_view> cases[] = {
        {Message::of(msg::kGiveTo, "Coins", ann.id(), 5), msg::kAlert},
        {Message::of(msg::kGiveTo, "Coins", "404", 5), msg::kAlert},
        {Message::of(msg::kGiveTo, "Coins", seller.id(), -5), msg::kAlert},
        {Message::of(msg::kGiveTo, "Coins", seller.id(), 50001), msg::kAlert},
        {Message::of(msg::kGiveTo, "GreenCash", seller.id(), 5), msg::kAlert},
        {Message::of(msg::kCreateAuction, "wizard", "5", "5"), msg::kAuctionUpdated},
        {Message::of(msg::kCreateAuction, "passbook", "5", "5"), msg::kAuctionUpdated},
        {Message::of(msg::kCreateAuction, "cap", "", "5"), msg::kAuctionUpdated},
        {Message::of(msg::kCreateAuction, "cap", "5", "1441"), msg::kAuctionUpdated},
        {Message::of(msg::kBid, own, "9000"), msg::kAuctionUpdated},
        {Message::of(msg::kBid, theirs, "8999"), msg::kAuctionUpdated},
        {Message::of(msg::kBid, theirs, "60001"), msg::kAuctionUpdated},
        {Message::of(msg::kBid, theirs, "99999999999999999999"), msg::kAuctionUpdated},
        {Message::of(msg::kClaimAuction, theirs), msg::kAuctionUpdated},
        {Message::of(msg::kClaimAuction, "404"), msg::kAuctionUpdated},
        {Message::of(msg::kAddToLottery, "cap", 2), msg::kLotteryUpdated},
        {Message::of(msg::kAddToLottery, "cap", -1), msg::kLotteryUpdated},
        {Message::of(msg::kAddToLottery, "passbook", 1), msg::kLotteryUpdated},
    };
    for (const auto& [request, answer] : cases) {
        // Cleared each time, or the answer to an earlier request could pass for this one's.
        ann.received.clear();
        ann.send(RoomType::kLobby, request);
        EXPECT_TRUE(ann.received.has(answer) && ann.received.has(msg::kAlert)) << request;
        EXPECT_EQ(server.holdings(), before) << request;
    }

    // One cap is still in hand, and the minimum and the minutes are in range, so what stands in
    // the way is the missing guild.
    server.update(ann.id(), [](PlayerRecord& record) { record.in_guild = false; });
    ann.send(RoomType::kLobby, msg::kCreateAuction, "cap", "5", "5");
    EXPECT_EQ(server.holdings(), before);

    // The largest gift allowed goes through, so the refusals above were due to their values and
    // not to the sender.
    ann.send(RoomType::kLobby, msg::kGiveTo, "Coins", seller.id(), 50000);
    EXPECT_EQ(seller.record().coins, 50000);
    EXPECT_TRUE(seller.received.has("love1gived"));
}

TEST(Lottery, IsDrawnAfterSixDaysAndOpensAgain) {
    World world;
    Player& player = world.playerInLobby({.items = {{"cap", 5}, {"blue", 341}}});
    player.openFeature("Lottery");
    EXPECT_TRUE(player.sees("Ends in 5 days"));
    const auto buy = [&player](const char* item, const char* amount) {
        player.tap("Buy tickets");
        player.tap(item);
        player.type("Amount", amount);
        player.tap("Add");
        // The alert is closed as well as returned, so the window is free for the next purchase.
        return player.dismissAlert();
    };
    // A cap is worth 10, so five make 50, half of what one ticket takes.
    EXPECT_EQ(buy("cap", "5"), "That is not enough for a ticket: it is worth 50, and a ticket takes items worth 100.");
    EXPECT_FALSE(player.has("waiting"));
    // Worth what the prize of the butterfly is, two of each item.
    EXPECT_EQ(buy("blue", "340"), "You got 952 tickets. Refresh to see your chances.");
    player.tap("reload");
    EXPECT_TRUE(player.sees("Your tickets(952)") && player.sees("Winning chances 100:100"));
    EXPECT_TRUE(player.sees("2x"));
    // The refused caps are all still there, and of the 341 others only the 340 entered are gone.
    EXPECT_EQ(std::pair(player.count("cap"), player.count("blue")), std::pair(5L, 1L));

    world.advance(6 * kDay);
    EXPECT_EQ(player.dismissAlert(), "You won this week's lottery!");
    player.advance(5s);
    player.tap("reload");
    EXPECT_TRUE(player.sees("Description: You won"));
    // The only player with tickets wins, and gets two of each item in the prize.
    for (const ItemCode item : {"forestbutterfly", "goldenbrocap", "luckyticket"})
        EXPECT_EQ(player.count(item), 2) << item;

    // A day after the draw the lottery is open again and the old tickets no longer count, so the
    // chance is 0.
    world.advance(kDay);
    player.tap("reload");
    EXPECT_TRUE(player.sees("Winning chances 0:100"));
}

TEST(Lottery, DrawsThreeDifferentPlayersByTheirTicketsEvenIfTheServerWasDown) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        TestServer server(testSettings(), seed);
        std::vector<PlayerId> heavy;
        // One unit makes 2 tickets and a million make 2,800,000, so the three heavy players are
        // all but certain to be the three winners. If a winner could be drawn twice, one of them
        // would soon be missing from the list.
        for (const int units : {1, 1, 1000000, 1, 1000000, 1000000}) {
            Bot bot(server, {.items = {{"blue", units}}});
            bot.enterLobby();
            bot.send(RoomType::kLobby, msg::kAddToLottery, "blue", units);
            if (units > 1) heavy.push_back(bot.id());
        }
        server.stop();
        // The draw falls within the time that the server is stopped, so the start has to make up
        // for it. The record still names its winners afterwards.
        server.clock().advance(30 * kDay);
        server.start();

        std::vector<PlayerId> winners;
        for (const auto& winner : LotteryRecord::parse(*Bot(server).load(table::kEvents, kLotteryKey)).winners)
            winners.push_back(winner.id);
        EXPECT_THAT(winners, testing::UnorderedElementsAreArray(heavy));
    }
}

// Each week takes the dearest prize that its tickets pay one of each item of to each winner, however few they are.
TEST(Lottery, EveryWeekIsDrawnAndPaysNoMoreThanItsTicketsBroughtIn) {
    TestServer server;
    const std::int64_t ticket_value = server.realm().data("lottery").at("ticket_value");
    Bot ann(server, {.items = {{"groovy", 1}, {"blue", 170}}});
    Bot bea(server, {.items = {{"groovy", 1}}});
    Bot cal(server, {.items = {{"groovy", 1}}});
    const auto lottery = [&] { return LotteryRecord::parse(*ann.load(table::kEvents, kLotteryKey)); };
    // What the house has paid out of the week's prize.
    const auto won = [&] {
        std::int64_t worth = 0;
        for (const ItemCode& item : lottery().items) {
            // The mint's count goes below zero as it pays out, so subtracting gives a positive
            // worth. It is summed over the current prize's items only, which is why the first
            // week's payout doesn't show in the second week's sum.
            worth -= server.realm().ledger.count(server::Account::mint("lottery"), item) * findItem(item)->value;
        }
        return worth;
    };
    const std::vector<ItemCode> cheapest = {"cap", "nerd", "skylips"};
    EXPECT_EQ(lottery().amount, 0);
    for (Bot* bot : {&ann, &bea, &cal}) {
        bot->enterLobby();
        bot->send(RoomType::kLobby, msg::kAddToLottery, "groovy", 1);
        EXPECT_EQ(lottery().items, cheapest);
        // One ticket brings in 100, and two of each of the cheapest items cost 2 * (10 + 15 + 25)
        // = 100, so the very first ticket already pays for two.
        EXPECT_EQ(lottery().amount, 2);
    }
    std::map<Bot*, std::int64_t> caps;
    // Counted before the draw, so that the check below sees only what the prize added.
    for (Bot* bot : {&ann, &bea, &cal}) caps[bot] = bot->count("cap");
    server.clock().advance(6 * kDay);
    const LotteryRecord quiet = lottery();
    EXPECT_EQ(quiet.ended, true);
    EXPECT_EQ(quiet.total_tickets, 3);
    EXPECT_EQ(quiet.winners.size(), 3);
    // Three winners at 100 each make 300, exactly what the three tickets brought in.
    EXPECT_EQ(won(), 3 * 2 * (10 + 15 + 25));
    EXPECT_LE(won(), 3 * ticket_value);
    for (Bot* bot : {&ann, &bea, &cal}) EXPECT_EQ(bot->count("cap"), caps[bot] + 2);

    // Alone, with tickets worth one of each of the butterfly's prize, which is worth twice as much at two.
    server.clock().advance(kDay);
    EXPECT_EQ(lottery().ended, false);
    const std::int64_t wings = ann.count("forestbutterfly");
    // 170 at 280 each are worth 47600, or 476 tickets. That pays for one of each item; two of each
    // took 952 tickets in the test above.
    ann.send(RoomType::kLobby, msg::kAddToLottery, "blue", 170);
    EXPECT_EQ(lottery().total_tickets, 476);
    EXPECT_EQ(lottery().amount, 1);
    server.clock().advance(6 * kDay);
    const LotteryRecord drawn = lottery();
    EXPECT_EQ(drawn.items, (std::vector<ItemCode>{"forestbutterfly", "goldenbrocap", "luckyticket"}));
    EXPECT_EQ(drawn.winners.size(), 1);
    // The house pays out the week's whole income here and nothing beyond it.
    EXPECT_EQ(won(), 476 * ticket_value);
    EXPECT_EQ(ann.count("forestbutterfly"), wings + 1);
}

TEST(Lottery, TicketsGoByTheWorthOfTheWholeEntry) {
    TestServer server;
    Bot ann(server, {.items = {{"cap", 30}, {"blue", 1}, {"violetcap", 1}}});
    ann.enterLobby();
    // The last number is the player's running total, not what the entry adds. One "blue" is worth
    // 280 and gives 2 tickets, with the remaining 80 lost. 29 caps count together as 290 and give
    // 2 as well, though a single cap is worth too little for any.
    const std::tuple<ItemCode, int, std::string, std::int64_t> entries[] = {
        {"cap", 5, "That is not enough for a ticket: it is worth 50, and a ticket takes items worth 100.", 0},
        {"cap", 9, "That is not enough for a ticket: it is worth 90, and a ticket takes items worth 100.", 0},
        {"blue", 1, "You got 2 tickets. Refresh to see your chances.", 2},
        {"violetcap", 1, "You got 1 ticket. Refresh to see your chances.", 3},
        {"cap", 29, "You got 2 tickets. Refresh to see your chances.", 5},
    };
    for (const auto& [item, amount, alert, tickets] : entries) {
        const auto before = server.holdings();
        ann.received.clear();
        ann.send(RoomType::kLobby, msg::kAddToLottery, item, amount);
        EXPECT_TRUE(ann.received.has(msg::kLotteryUpdated)) << item << amount;
        EXPECT_EQ(ann.received.last(msg::kAlert)->args.at(0), platform::Value(alert));
        const auto lottery = LotteryRecord::parse(*ann.load(table::kEvents, kLotteryKey));
        // Until the first ticket the record has no entry for the player, which counts as 0.
        EXPECT_EQ(lottery.tickets.contains(ann.id()) ? lottery.tickets.at(ann.id()) : 0, tickets) << item << amount;
        EXPECT_EQ(lottery.total_tickets, tickets);
        if (tickets == 0) EXPECT_EQ(server.holdings(), before) << item << amount;
    }
    // Only the 29 caps that bought tickets are gone from the 30; the 5 and the 9 were refused and
    // stayed.
    EXPECT_EQ(ann.count("cap"), 1);
}

TEST(LotteryWindow, WordsTheRecord) {
    const auto record = [](int day, bool ended, std::int64_t own, std::int64_t total) {
        return LotteryRecord{.day = day,
                             .ended = ended,
                             .winners = {{"7", "Bea"}},
                             .total_tickets = total,
                             .tickets = {{"100001", own}}};
    };
    // Day 3 leaves 6 - 3 = 3 days, day 6 is the last and is told in hours, and day 0 reads as
    // ended even though `ended` is false. With no tickets at all the chance is 0, not a division
    // by zero. The player is 100001 and the winner is "7", so the third record is a loss. In the
    // last one, 100 times the tickets no longer fits in 32 bits.
    const std::tuple<LotteryRecord, std::string, std::string> cases[] = {
        {record(3, false, 1, 3), "Ends in 3 days", "Winning chances 33.33333333333333:100"},
        {record(6, false, 1, 0), "Ends in 24 hours", "Winning chances 0:100"},
        {record(2, true, 1, 8), "Ended", "Description: You lost"},
        {record(0, false, 2000000000, 2000000000), "Ended", "Winning chances 100:100"},
    };
    ScriptedGame game;
    game.openFeature("Lottery");
    for (const auto& [lottery, end, chance] : cases) {
        // The window reads the new record only when it is reloaded.
        game.backend.setRecord(table::kEvents, kLotteryKey, lottery.toJson());
        game.tap("reload");
        EXPECT_TRUE(game.has(end) && game.has(chance)) << game.shownText();
    }

    game.drag(game.find("scroll handle").sceneBounds().centre(), {500, 440});
    game.settle();
    // Scrolled as far as it goes, the list has to end level with the panel's lower edge, with
    // neither a gap nor a hidden rest.
    EXPECT_NEAR(game.find("tickets").sceneBounds().bottom(),
                game.top<TicketsPanel>().toScene({0, TicketsPanel::kSize.height}).y, 0.1);
    game.stage().snapshot({600, 450});
}

}  // namespace
}  // namespace quorvale::test

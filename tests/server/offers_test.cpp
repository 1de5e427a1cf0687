/*
 * Plays trades between bots in the marketplace room and checks what the two sides hear and what
 * they hold afterwards. A trade runs through makeTrade, joinTrade, changes to the bid, lock_,
 * acceptTrade and a verifyok from both players, and goods move only at that last step. The fixture
 * gives each test a fresh World with a seller, Mira, and a buyer, Noor, and the helpers send the
 * steps in the order that the room expects. Assertions read what a bot has received so far, so
 * several tests clear it just before the step that matters.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "server/trade_log.h"
#include "server/wardrobe.h"
#include "support/envelopes.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using enum RoomType;
using platform::Message;
using testing::ElementsAre;

// Wraps the command in an action message. Requests of other types, such as chatMsg or mt, go
// through bot.send directly.
template <typename... Args>
void act(Bot& bot, std::string_view command, const Args&... args) {
    bot.send(kMarketplace, action(command, args...));
}

// The lock has to come first, because accepting a bid that is not locked cancels the trade instead
// of moving it on to verifying.
void lockAndAccept(Bot& seller, Bot& buyer) {
    act(buyer, "lock_");
    act(seller, "acceptTrade");
}

// The last word that the two hear.
Message verify(Bot& seller, Bot& buyer) {
    // The seller confirms first, so the exchange is tried, and succeeds or fails, on the buyer's
    // word.
    act(seller, "verifyok");
    act(buyer, "verifyok");
    EXPECT_EQ(seller.received.last("action"), buyer.received.last("action"));
    // Dereferences an optional, so the trade must have sent the buyer at least one action before
    // this is called.
    return *buyer.received.last("action");
}

// Leaves the trade open with an empty bid that is not locked yet.
void start(Bot& seller, Bot& buyer) {
    act(seller, "makeTrade", "bow");
    act(buyer, "joinTrade", seller.id());
}

// The world comes first because members are initialised in order and both bots are made from it.
// The stocks serve particular cases: teamkey is owned but may not be traded, 9 green cash falls
// one short of a bid of 10, and 50'000 coins would cover the 20'001 that is refused. The
// references must outlive later calls of botInLobby, since tests add players and go on using these
// two.
struct Offers : testing::Test {
    World world;
    Bot& seller = world.botInLobby({.name = "Mira", .items = {{"bow", 1}, {"teamkey", 1}}});
    Bot& buyer = world.botInLobby(
        {.name = "Noor", .items = {{"afro", 500}, {"bow", 1}, {"teamkey", 1}}, .coins = 50'000, .green_cash = 9});
};

TEST_F(Offers, NoForgedChangeReachesTheBid) {
    start(seller, buyer);
    // The arguments are the whole list of codes, the whole list of counts, and then the slot that
    // changed with its code and count.
    act(buyer, "setBItems", "afro", "2", "1", "afro", "2");
    act(buyer, "setBCoins", 10.0);
    seller.received.clear();

    // Keeps two afros in slot 1 and adds a second entry, so only the code, count or slot passed in
    // can be at fault.
    const auto second = [](const std::string& code, const std::string& count, const std::string& slot = "2") {
        return action("setBItems", "afro;" + code, "2;" + count, slot, code, count);
    };
    // The refused entries repeat a code, name the item on sale, name things that may not be bid,
    // or give a count or slot out of range. The 90 afros disagree with the 1 given for the slot,
    // and the money is negative, fractional, too much or not finite. The last four are commands
    // that a buyer may not give, or not yet.
    for (const Message& forged : {second("afro", "1"),
                                  second("bow", "1"),
                                  second("teamkey", "1"),
                                  second("$coins", "1"),
                                  second("claws", "0"),
                                  second("claws", "-1"),
                                  second("claws", "101"),
                                  second("claws", "1.5"),
                                  second("claws", "1", "7"),
                                  second("claws", "1", "0"),
                                  action("setBItems", "afro", "90", "1", "afro", "1"),
                                  action("setBCoins", -1.0),
                                  action("setBCoins", 0.5),
                                  action("setBCoins", 20'001.0),
                                  action("setGCash", NAN),
                                  action("setGCash", INFINITY),
                                  action("acceptTrade"),
                                  action("kickBuyer"),
                                  action("closeTrade"),
                                  action("verifyok")}) {
        buyer.send(kMarketplace, forged);
        EXPECT_THAT(seller.received.in(kMarketplace), testing::IsEmpty()) << forged;
    }
    // The bid belongs to the buyer, so this must not count: the verifying message below still
    // shows 10 coins.
    act(seller, "setBCoins", 999.0);

    act(buyer, "lock_");
    // After lock_ the buyer can neither unlock nor change the bid, or the seller would accept
    // something other than what was shown.
    for (const Message& late :
         {action("unlock"), action("setBCoins", 0.0), action("setBItems", "", "", "1", "", "1")}) {
        buyer.send(kMarketplace, late);
    }
    act(seller, "acceptTrade");
    EXPECT_EQ(seller.received.last("action"), action("verifying", "bow", "afro:2;", "Noor", "Mira", 10, 0));
    act(buyer, "setBCoins", 0.0);
    act(buyer, "verifyok");
    // A second word from the same player does not stand in for the other's, so the bow is still
    // with the seller on the next line.
    act(buyer, "verifyok");
    EXPECT_EQ(seller.count("bow"), 1);
    act(seller, "verifyok");
    EXPECT_EQ(std::tuple(seller.count("bow"), seller.count("afro"), seller.record().coins), std::tuple(0, 2, 10));
}

TEST_F(Offers, RefusesOffersAndJoinsThatCanComeToNothing) {
    Bot& third = world.botInLobby();
    // Clears first so that an older alert cannot pass for the answer; value() throws if no alert
    // came at all.
    const auto refusal = [](Bot& bot, const Message& request) {
        bot.received.clear();
        bot.send(kMarketplace, request);
        return std::get<std::string>(bot.received.last("alert").value().args.at(0));
    };
    EXPECT_EQ(refusal(seller, action("makeTrade", "teamkey")), "Black Listed!");
    EXPECT_EQ(refusal(seller, action("makeTrade", "afro")), "You don't own that item anymore!");
    EXPECT_EQ(refusal(buyer, action("joinTrade", seller.id())), "That offer is gone.");
    act(seller, "makeTrade", "bow");
    EXPECT_EQ(refusal(seller, action("joinTrade", seller.id())), "Close the trade first!");
    act(buyer, "joinTrade", seller.id());
    EXPECT_EQ(refusal(third, action("joinTrade", seller.id())), "Someone else is in that trade.");
    EXPECT_EQ(refusal(buyer, action("makeTrade", "afro")), "Close the trade first!");
    // The bid of 10 is taken although the buyer has 9. The funds are checked at lock_, which also
    // sends unlock so that the buyer's side does not stay locked.
    act(buyer, "setGCash", 10.0);
    EXPECT_EQ(refusal(buyer, action("lock_")), "You don't have enough green cash!");
    EXPECT_EQ(buyer.received.last("action"), action("unlock"));

    third.send(kMarketplace, "mt", "select", "bow");
    EXPECT_FALSE(third.received.has("mt"));
}

TEST_F(Offers, AnAcceptOfABidThatIsNotLockedCancels) {
    start(seller, buyer);
    act(buyer, "lock_");
    // Unlike the buyer, the seller can take the lock off, which leaves the accept below with an
    // unlocked bid.
    act(seller, "unlock");
    buyer.received.clear();
    act(seller, "acceptTrade");
    EXPECT_THAT(buyer.received.ofType("action"), ElementsAre(action("tradeCancelled"), action("tradeClosed")));
}

TEST_F(Offers, ThePrivateChatIsCooledLikeThePublicOne) {
    start(seller, buyer);
    buyer.send(kMarketplace, "chatMsg", "one");
    seller.received.clear();
    buyer.send(kMarketplace, "chatMsg", "two");
    EXPECT_FALSE(seller.received.has("chatMsg"));
    // The second message came with no time passed and was dropped; after 3750 ms on the world's
    // clock the next one goes through.
    world.advance(3750ms);
    buyer.send(kMarketplace, "chatMsg", "three");
    EXPECT_TRUE(seller.received.has("chatMsg"));
}

TEST_F(Offers, TheNextBuyerInheritsNoBid) {
    // Olive can afford the 500 coins that Noor bids, so a bid left behind would show in the
    // verifying message rather than be refused for lack of funds.
    Bot& next = world.botInLobby({.name = "Olive", .coins = 500});
    start(seller, buyer);
    act(buyer, "setBCoins", 500.0);
    act(buyer, "lock_");
    act(buyer, "leaveTrade");
    act(next, "joinTrade", seller.id());
    lockAndAccept(seller, next);
    EXPECT_EQ(next.received.last("action"), action("verifying", "bow", ";", "Olive", "Mira", 0, 0));
}

TEST_F(Offers, AnItemOfferedInTwoLobbiesIsSoldOnce) {
    // The same account on a second connection, offering its only bow in another lobby.
    Bot twin = Bot::signedInAs(world.server, seller.login());
    twin.enterLobby("dealer");
    Bot& rival = world.botInLobby({.coins = 5}, "dealer");
    start(seller, buyer);
    start(twin, rival);
    act(rival, "setBCoins", 5.0);
    // Both trades reach verifying before either is confirmed, so ownership has to be checked again
    // when the goods move.
    lockAndAccept(seller, buyer);
    lockAndAccept(twin, rival);

    EXPECT_EQ(verify(seller, buyer), action("tradeDone"));
    EXPECT_EQ(verify(twin, rival), action("tradeClosed"));
    // The buyer ends with 2 bows, its own and the one bought, and the rival keeps its 5 coins.
    EXPECT_EQ(std::tuple(buyer.count("bow"), rival.count("bow"), rival.record().coins), std::tuple(2, 0, 5));
}

TEST_F(Offers, AnExchangeThatCannotBeCompletedMovesAndLogsNothing) {
    // Both strike between the accept and the last word. Moving 450 of the 500 afros into storage
    // leaves 50, too few for a bid of 100. The failing writes are never switched off again, so
    // that mishap must stay last.
    const std::function<void()> mishaps[] = {
        [&] {
            world.server.transact([&] {
                world.realm().ledger.move(server::Account::of(buyer.id()), server::Account::storageOf(buyer.id()),
                                          ItemCode("afro"), 450);
            });
        },
        [&] { world.server.failWrites(true); },
    };
    for (const auto& mishap : mishaps) {
        start(seller, buyer);
        // A slot takes at most 100, and the second round may have fewer left to bid.
        const std::string count = std::to_string(std::min<std::int64_t>(buyer.count("afro"), 100));
        act(buyer, "setBItems", "afro", count, "1", "afro", count);
        lockAndAccept(seller, buyer);
        mishap();
        // Taken after the mishap, so that the afros it moved are not mistaken for a change made by
        // the trade.
        const auto before = world.server.holdings();
        seller.received.clear();
        verify(seller, buyer);
        EXPECT_THAT(seller.received.ofType("action"),
                    ElementsAre(action("exchanging"), action("tradeCancelled"), action("tradeClosed")));
        EXPECT_EQ(world.server.holdings(), before);
        EXPECT_TRUE(server::latestTradesOf(world.realm().store, seller.id(), 1).empty());
    }
}

TEST_F(Offers, TheListFollowsTheDealBackgroundAndReachesNewcomers) {
    act(seller, "makeTrade", "bow");
    // The background changes after the offer is listed, so the buyer must be sent a new list,
    // while the newcomer gets the current one on entering.
    world.server.transact(
        [&] { world.realm().rule<server::Wardrobe>().put(seller.id(), Slot::kDealBackground, "skydeal"); });
    const Bot& newcomer = world.botInLobby();
    const Message list = Message::of("Trades", seller.id() + "||Mira;bow;False;;skydeal");
    EXPECT_EQ(buyer.received.last("Trades"), list);
    EXPECT_EQ(newcomer.received.last("Trades"), list);
}

TEST_F(Offers, OnlyItsPlayersAndStaffReadALoggedTrade) {
    // Ten trades in transactions of their own, paying 1 to 10 coins, so trade #10 is the one with
    // coins:10.
    for (int trade = 0; trade < 10; ++trade) {
        world.server.transact([&] {
            server::swapAndLog(world.realm(), {.player = seller.id()}, {.player = buyer.id(), .coins = trade + 1});
        });
    }
    Bot& stranger = world.botInLobby();
    Bot& staff = world.botInLobby({.role = Role::kHelper});
    for (Bot* reader : {&seller, &staff, &stranger}) {
        reader->send(kLobby, "upd_log", seller.id());
        reader->send(kLobby, "read_log", "#3", "");
    }
    for (const Bot* reader : {&seller, &staff}) {
        // The newest trade comes first and is told from the side of the player asked about, for
        // staff as well: the seller got 10 coins and gave nothing.
        EXPECT_THAT(std::get<std::string>(reader->received.last("upd_log")->args[0]),
                    testing::StartsWith("#10 Get: coins:10 Give:  to: Noor;#9 "));
        EXPECT_EQ(reader->received.last("read_log"),
                  Message::of("read_log", "2026-09-21 14:13 UTC", buyer.id() + ";" + seller.id() + ";Noor;Mira"));
    }
    // A stranger is still answered, but with empty texts.
    EXPECT_EQ(stranger.received.last("upd_log"), Message::of("upd_log", "", ""));
    EXPECT_EQ(stranger.received.last("read_log"), Message::of("read_log", "", ""));
}

}  // namespace
}  // namespace quorvale::test

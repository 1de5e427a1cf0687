#include "server/welcome.h"

#include <gmock/gmock.h>

#include <deque>

#include "common/auction_records.h"
#include "common/messages/auctions.h"
#include "common/messages/city.h"
#include "common/messages/events.h"
#include "common/messages/offers.h"
#include "common/messages/shell.h"
#include "common/messages/shops.h"
#include "common/refusals.h"
#include "common/tables.h"
#include "platform/json.h"
#include "server/calendar.h"
#include "server/ledger.h"
#include "server/lobby/scratch_cards.h"
#include "support/bot.h"
#include "support/envelopes.h"

namespace quorvale::test {
namespace {

using enum RoomType;
using platform::concat;
using platform::Message;

// Signs up from that address as a game does; nothing if the server refuses.
std::optional<server::Login> signUp(TestServer& server, const std::string& name, const std::string& address) {
    const server::HttpResponse answer =
        server.gateway().handleHttp({"POST", "/login", platform::writeJson({{"name", name}}), address});
    if (answer.status != server::HttpStatus::kOk) return std::nullopt;
    const platform::Json login = platform::Json::parse(answer.body);
    return server::Login{login.at("id"), login.at("access_token")};
}

struct Farmed {
    Farmed(TestServer& server, const server::Login& login) : bot(Bot::signedInAs(server, login)) {}
    Bot bot;
};

std::string heldFor(std::string_view left) {
    return concat("New players can give and trade after 2 hours in the lobbies: ", left, " to go.");
}

// One person makes accounts from one /64 for an hour, with the server's own limits, and tries every road by which an
// account passes something on to their main account, which offers a trade and runs an auction for the farm to use.
TEST(Welcome, AccountsMadeForAnHourPassNothingOnUntilTheyHavePlayedAWhile) {
    TestServer server{server::Settings{}};
    Bot main(server, {.name = "Main", .items = {{"bow", 1}, {"cool", 1}}, .coins = 100});
    main.enterLobby();
    ASSERT_TRUE(main.join(kCity));
    server.update(main.id(), [](PlayerRecord& record) { record.in_guild = true; });
    main.send(kLobby, msg::kCreateAuction, "cool", "1", "1440");
    const auto listed = main.loadRange({std::string(table::kAuctions), std::string(table::kHighestBidIndex), {}, 1});
    const std::string auction = AuctionRecord::parse(listed->at(0)).id;

    std::deque<Farmed> farm;
    for (int minute = 0; minute < 60; ++minute, server.clock().advance(1min)) {
        if (const auto login = signUp(server, concat("Farm ", minute), concat("2001:db8:0:7:", minute, "::1"))) {
            farm.emplace_back(server, *login);
        }
    }
    EXPECT_EQ(std::ssize(farm), static_cast<int>(server::Limits().new_accounts.burst));

    const auto before = server.holdings();
    for (Farmed& farmed : farm) {
        Bot& account = farmed.bot;
        account.enterLobby();
        ASSERT_TRUE(account.join(kCity));
        server.update(account.id(), [](PlayerRecord& record) { record.in_guild = true; });
        const std::int32_t coins = static_cast<std::int32_t>(account.record().coins);
        ASSERT_GT(coins, 0);
        const std::string held = heldFor("2 h 0 min");
        const std::tuple<RoomType, Message, std::string_view, std::string> roads[] = {
            {kLobby, Message::of(msg::kGiveTo, "Coins", main.id(), coins), msg::kAlert, held},
            {kLobby, Message::of(msg::kCreateAuction, "sword", "1", "1"), msg::kAlert, held},
            {kLobby, Message::of(msg::kBid, auction, concat(coins)), msg::kAlert, held},
            {kLobby, Message::of(msg::kAddToLottery, "randomchest", 1), msg::kAlert, held},
            {kMarketplace, action("makeTrade", "sword"), msg::offer::kAlert, held},
            {kCity, trade("make", "sword:1"), msg::kCityAlert, held},
        };
        for (const auto& [room, request, reply, text] : roads) {
            account.received.clear();
            account.send(room, request);
            EXPECT_EQ(account.received.last(reply), Message::of(reply, text)) << request;
        }
        // As a buyer, in an offer and in the city.
        main.send(kMarketplace, action("makeTrade", "bow"));
        account.send(kMarketplace, action("joinTrade", main.id()));
        account.send(kMarketplace, action("setBCoins", coins));
        account.send(kMarketplace, action("lock_"));
        EXPECT_EQ(account.received.last(msg::offer::kAlert), Message::of(msg::offer::kAlert, held));
        main.send(kMarketplace, action("acceptTrade"));
        main.send(kMarketplace, action("verifyok"));
        account.send(kMarketplace, action("verifyok"));
        account.send(kMarketplace, action("leaveTrade"));
        main.send(kMarketplace, action("closeTrade"));
        main.send(kCity, trade("make", "bow:1"));
        account.send(kCity, trade("join", main.id()));
        account.send(kCity, trade("si", "cap:1"));
        main.send(kCity, trade("leave"));
    }
    EXPECT_EQ(server.holdings(), before);
    EXPECT_EQ(main.received.ofType("love1gived").size(), 0U);

    // What is given may still be spent in the house's shops and opened.
    Bot& honest = farm.front().bot;
    honest.send(kMiniGame, "Buy", honest.id(), "nerd");
    honest.send(kLobby, "unpack");
    EXPECT_EQ(honest.count("nerd"), 1);
    EXPECT_EQ(honest.count("randomchest"), 0);

    // Played for long enough, an account gives like anyone, but not its welcome.
    server.clock().advance(std::chrono::minutes(server::Welcome::kDefaultMinutes) - 1min);
    honest.send(kLobby, msg::kGiveTo, "Coins", main.id(), 1);
    EXPECT_EQ(honest.received.last(msg::kAlert), Message::of(msg::kAlert, heldFor("1 min")));
    server.clock().advance(2min);
    honest.send(kLobby, msg::kGiveTo, "Coins", main.id(), 1);
    EXPECT_EQ(honest.received.last(msg::kAlert), Message::of(msg::kAlert, refusal::kKeptWithYou));
    server.give(honest.id(), server::Currency::kCoins, 1);
    honest.send(kLobby, msg::kGiveTo, "Coins", main.id(), 1);
    EXPECT_EQ(main.record().coins, 101);

    // Once their holds lift, all that the rest of the farm could give is what it was handed, which stays.
    const auto held_out = server.holdings();
    for (std::size_t other = 1; other < farm.size(); ++other) {
        Bot& account = farm[other].bot;
        account.send(kLobby, msg::kGiveTo, "Coins", main.id(), static_cast<std::int32_t>(account.record().coins));
        for (const auto& [item, count] : server.realm().ledger.items(server::Account::of(account.id()))) {
            account.send(kCity, trade("make", concat(item, ':', count)));
            account.send(kLobby, msg::kAddToLottery, item, static_cast<std::int32_t>(count));
        }
    }
    EXPECT_EQ(server.holdings(), held_out);
}

// Long after its hold, an account still passes on nothing of what the house handed it to start with, nor what it
// bought, opened or won with that, nor what it moved to its storage and back, by any road. What it got otherwise it
// passes on as anyone does.
TEST(Welcome, WhatTheHouseHandedAnAccountStaysWithItAtAnyAge) {
    TestServer server{server::Settings{}};
    Bot main(server, {.name = "Main", .items = {{"bow", 1}, {"cool", 1}}, .coins = 100});
    main.enterLobby();
    ASSERT_TRUE(main.join(kCity));
    server.update(main.id(), [](PlayerRecord& record) { record.in_guild = true; });
    main.send(kLobby, msg::kCreateAuction, "cool", "1", "1440");
    const auto listed = main.loadRange({std::string(table::kAuctions), std::string(table::kHighestBidIndex), {}, 10});
    std::string auction;
    for (const platform::Json& record : *listed) {
        if (AuctionRecord::parse(record).creator_name == "Main") auction = AuctionRecord::parse(record).id;
    }
    ASSERT_FALSE(auction.empty());

    const auto login = signUp(server, "Newcomer", "2001:db8:0:9::1");
    ASSERT_TRUE(login);
    Bot account = Bot::signedInAs(server, *login);
    account.enterLobby();
    ASSERT_TRUE(account.join(kCity));
    server.update(account.id(), [](PlayerRecord& record) { record.in_guild = true; });
    server.clock().advance(std::chrono::minutes(server::Welcome::kDefaultMinutes) + 1min);
    ASSERT_FALSE(server.realm().rule<server::Welcome>().isNew(account.id()));

    // A code redeemed now is a welcome all the same; a box of the starter kit is opened, and a hat bought with its
    // coins. The sword goes to storage and back.
    account.runTask(task::kRedeemGiftCode, {{"code", std::string("quorvale")}});
    ASSERT_EQ(account.count("slime"), 1);
    const auto before_opening = server.realm().ledger.items(server::Account::of(account.id()));
    account.send(kLobby, "unpack");
    ItemCode opened;
    for (const auto& [code, count] : server.realm().ledger.items(server::Account::of(account.id()))) {
        if (!before_opening.contains(code)) opened = code;
    }
    ASSERT_FALSE(opened.empty());
    account.send(kMiniGame, "Buy", account.id(), "nerd");
    ASSERT_EQ(account.count("nerd"), 1);
    server.transact([&] {
        server::Ledger& ledger = server.realm().ledger;
        ledger.move(server::Account::of(account.id()), server::Account::storageOf(account.id()), ItemCode("sword"), 1);
        ledger.move(server::Account::storageOf(account.id()), server::Account::of(account.id()), ItemCode("sword"), 1);
    });

    const std::string kept = refusal::kKeptWithYou;
    const auto main_before = server.realm().ledger.items(server::Account::of(main.id()));
    for (const std::string& item : {std::string("sword"), std::string("slime"), std::string("nerd"), opened}) {
        const std::tuple<RoomType, Message, std::string_view> roads[] = {
            {kLobby, Message::of(msg::kCreateAuction, item, "1", "1"), msg::kAlert},
            {kLobby, Message::of(msg::kAddToLottery, item, 1), msg::kAlert},
            {kMarketplace, action("makeTrade", item), msg::offer::kAlert},
            {kCity, trade("make", concat(item, ":1")), msg::kCityAlert},
        };
        for (const auto& [room, request, reply] : roads) {
            account.received.clear();
            account.send(room, request);
            EXPECT_EQ(account.received.last(reply), Message::of(reply, kept)) << request;
        }
    }
    const std::int32_t coins = static_cast<std::int32_t>(account.record().coins);
    ASSERT_GT(coins, 0);
    account.send(kLobby, msg::kGiveTo, "Coins", main.id(), 1);
    EXPECT_EQ(account.received.last(msg::kAlert), Message::of(msg::kAlert, kept));
    account.send(kLobby, msg::kBid, auction, "1");
    EXPECT_EQ(account.received.last(msg::kAlert), Message::of(msg::kAlert, kept));
    // As a buyer: coins alone in an offer, an item in the city.
    main.send(kMarketplace, action("makeTrade", "bow"));
    account.send(kMarketplace, action("joinTrade", main.id()));
    account.send(kMarketplace, action("setBCoins", 1));
    account.send(kMarketplace, action("lock_"));
    EXPECT_EQ(account.received.last(msg::offer::kAlert), Message::of(msg::offer::kAlert, kept));
    account.send(kMarketplace, action("leaveTrade"));
    main.send(kMarketplace, action("closeTrade"));
    main.send(kCity, trade("make", "bow:1"));
    account.send(kCity, trade("join", main.id()));
    account.received.clear();
    account.send(kCity, trade("si", "sword:1"));
    EXPECT_EQ(account.received.last(msg::kCityAlert), Message::of(msg::kCityAlert, kept));
    main.send(kCity, trade("leave"));
    EXPECT_EQ(server.realm().ledger.items(server::Account::of(main.id())), main_before);
    EXPECT_EQ(main.record().coins, 100);

    // What it has from elsewhere goes; the welcome is spent last.
    server.give(account.id(), server::Currency::kCoins, 50);
    account.send(kLobby, msg::kGiveTo, "Coins", main.id(), 50);
    EXPECT_EQ(main.record().coins, 150);
    EXPECT_EQ(account.record().coins, coins);
}

// The ledger's rule by itself: what the house gives for something kept is kept, whichever it moved first, and a
// holding's free part leaves first.
TEST(Welcome, WhatIsBoughtWithSomethingKeptIsKept) {
    using server::Account;
    using server::Currency;
    TestServer server;
    server::Ledger& ledger = server.realm().ledger;
    const auto pay = [&](const Account& vault, std::int64_t coins) {
        ledger.move(vault, Account::mint("shop"), Currency::kCoins, coins);
    };
    const auto sell = [&](const Account& vault) { ledger.move(Account::mint("shop"), vault, ItemCode("cap"), 1); };
    struct Case {
        std::string name;
        std::function<void(const Account&)> buy;
        std::int64_t kept_caps;
    };
    const Case cases[] = {
        {"paid first", [&](const Account& vault) { pay(vault, 6), sell(vault); }, 1},
        {"given first", [&](const Account& vault) { sell(vault), pay(vault, 6); }, 1},
        {"paid with the free part alone", [&](const Account& vault) { pay(vault, 5), sell(vault); }, 0},
    };
    for (const Case& test : cases) {
        Bot ann(server);
        const Account vault = Account::of(ann.id());
        server.transact([&] {
            ledger.move(Account::keptMint("starter kit"), vault, Currency::kCoins, 10);
            ledger.move(Account::mint("play"), vault, Currency::kCoins, 5);
        });
        server.transact([&] { test.buy(vault); });
        EXPECT_EQ(ledger.kept(vault, ItemCode("cap")), test.kept_caps) << test.name;
        EXPECT_EQ(ledger.passable(vault, ItemCode("cap")), 1 - test.kept_caps) << test.name;
        EXPECT_EQ(ledger.kept(vault, Currency::kCoins), std::min<std::int64_t>(10, 15 - (test.kept_caps ? 6 : 5)))
            << test.name;
    }

    // A transaction that is refused leaves nothing behind that would keep what a later one buys.
    Bot bea(server);
    Bot cid(server);
    const Account vault = Account::of(bea.id());
    server.transact([&] { ledger.move(Account::keptMint("starter kit"), vault, Currency::kCoins, 10); });
    EXPECT_FALSE(server.realm().transact([&] {
        pay(vault, 1);
        ledger.move(vault, Account::of(cid.id()), Currency::kCoins, 1);
    }));
    server.transact([&] { sell(vault); });
    EXPECT_EQ(ledger.kept(vault, ItemCode("cap")), 0);
    EXPECT_EQ(ledger.kept(vault, Currency::kCoins), 10);
}

// The starter kit's green cash takes a newcomer to the premium lobby on their first day; the pass stays with them.
TEST(Welcome, ANewcomerReachesThePremiumLobbyOnTheFirstDay) {
    TestServer server{server::Settings{}};
    const auto login = signUp(server, "Newcomer", "2001:db8:0:9::1");
    ASSERT_TRUE(login);
    Bot account = Bot::signedInAs(server, *login);
    account.enterLobby();
    EXPECT_FALSE(account.join(kLobby, "premonly"));
    account.send(kLobby, msg::kExchange, "tradingpass");
    ASSERT_EQ(account.count("tradingpass"), 1);
    EXPECT_TRUE(account.join(kLobby, "premonly"));
    EXPECT_EQ(server.realm().ledger.passable(server::Account::of(account.id()), ItemCode("tradingpass")), 0);
}

// The card of a new best in the account's first hour is kept, as the account's first run always earns one; a later
// one is not.
TEST(Welcome, TheScratchCardsOfTheFirstHourAreKept) {
    TestServer server{server::Settings{}};
    const auto login = signUp(server, "Newcomer", "2001:db8:0:9::1");
    ASSERT_TRUE(login);
    Bot account = Bot::signedInAs(server, *login);
    account.enterLobby();
    const server::Account vault = server::Account::of(account.id());
    server::Ledger& ledger = server.realm().ledger;
    // What the card paid, and how much of that may be passed on.
    const auto scratch = [&] {
        server.realm().rule<server::ScratchCards>().offer(account.id());
        const std::int64_t coins = ledger.count(vault, server::Currency::kCoins);
        const std::int64_t passable = ledger.passable(vault, server::Currency::kCoins);
        account.send(kLobby, msg::kClaimScratchPrize, "getA");
        return std::pair(ledger.count(vault, server::Currency::kCoins) - coins,
                         ledger.passable(vault, server::Currency::kCoins) - passable);
    };
    const auto [first_paid, first_passable] = scratch();
    EXPECT_GT(first_paid, 0);
    EXPECT_EQ(first_passable, 0);
    server.clock().advance(std::chrono::minutes(server::Welcome::kDefaultMinutes) + 1min);
    const auto [later_paid, later_passable] = scratch();
    EXPECT_GT(later_paid, 0);
    EXPECT_EQ(later_passable, later_paid);
}

// Owning a pet that the house handed out wins the pet achievement with it: its coins are kept; with a pet of its own
// the account may pass them on.
TEST(Welcome, AnAchievementWonWithAWelcomeIsKept) {
    TestServer server;
    for (const bool handed : {true, false}) {
        Bot ann(server);
        ann.enterLobby();
        server.transact([&] {
            const server::Account house = handed ? server::Account::keptMint("gift codes") : server::Account::mint("x");
            server.realm().ledger.move(house, server::Account::of(ann.id()), ItemCode("slime"), 1);
        });
        ann.send(kLobby, msg::kReportAchievement, "pet_o");
        const server::Account vault = server::Account::of(ann.id());
        EXPECT_EQ(server.realm().ledger.count(vault, server::Currency::kCoins), 200) << handed;
        EXPECT_EQ(server.realm().ledger.passable(vault, server::Currency::kCoins), handed ? 0 : 200) << handed;
    }
}

// The day runs from midnight UTC.
TEST(CoinGifts, AddUpToAtMostTheLargestGiftADay) {
    TestServer server;
    Bot ann(server, {.coins = 200'000});
    Bot bob(server);
    Bot cid(server);
    ann.enterLobby();
    const auto give = [&](const Bot& to, std::int32_t amount) {
        ann.send(kLobby, msg::kGiveTo, "Coins", to.id(), amount);
        return std::get<std::string>(ann.received.last(msg::kAlert)->args.at(0));
    };
    EXPECT_EQ(give(bob, kLargestCoinGift - 1), concat("You gave ", kLargestCoinGift - 1, " coins to Player B."));
    EXPECT_EQ(give(cid, 2), "You can give 50,000 coins a day: 1 is left today.");
    EXPECT_EQ(give(cid, 1), "You gave 1 coin to Player C.");
    EXPECT_EQ(give(bob, 1), "You can give 50,000 coins a day: none are left today.");

    server.clock().advance(std::chrono::seconds(server::kDay - server.clock().unixTime() % server::kDay));
    EXPECT_EQ(give(cid, kLargestCoinGift), concat("You gave ", kLargestCoinGift, " coins to Player C."));
    EXPECT_EQ(ann.record().coins, 200'000 - 2 * kLargestCoinGift);
}

}  // namespace
}  // namespace quorvale::test

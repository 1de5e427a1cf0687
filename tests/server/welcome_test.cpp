#include "server/welcome.h"

#include <gmock/gmock.h>

#include <deque>

#include "common/auction_records.h"
#include "common/messages/auctions.h"
#include "common/messages/city.h"
#include "common/messages/offers.h"
#include "common/messages/shell.h"
#include "common/refusals.h"
#include "common/tables.h"
#include "platform/json.h"
#include "server/calendar.h"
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
        const std::string cant_be_traded = refusal::kCantBeTraded;
        const std::tuple<RoomType, Message, std::string_view, std::string> roads[] = {
            {kLobby, Message::of(msg::kGiveTo, "Coins", main.id(), coins), msg::kAlert, refusal::kNoTriesLeft},
            {kLobby, Message::of(msg::kCreateAuction, "sword", "1", "1"), msg::kAlert, cant_be_traded},
            {kLobby, Message::of(msg::kBid, auction, concat(coins)), msg::kAlert, refusal::kNoTriesLeft},
            {kLobby, Message::of(msg::kAddToLottery, "randomchest", 1), msg::kAlert, cant_be_traded},
            {kMarketplace, action("makeTrade", "sword"), msg::offer::kAlert, cant_be_traded},
            {kCity, trade("make", "sword:1"), msg::kCityAlert, platform::escapeHtml(cant_be_traded)},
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
        EXPECT_EQ(account.received.last(msg::offer::kAlert), Message::of(msg::offer::kAlert, cant_be_traded));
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

    // Played for long enough, an account gives like anyone.
    server.clock().advance(std::chrono::minutes(server::Welcome::kDefaultMinutes) - 1min);
    honest.send(kLobby, msg::kGiveTo, "Coins", main.id(), 1);
    EXPECT_EQ(honest.received.last(msg::kAlert), Message::of(msg::kAlert, refusal::kNoTriesLeft));
    server.clock().advance(2min);
    honest.send(kLobby, msg::kGiveTo, "Coins", main.id(), 1);
    EXPECT_EQ(main.record().coins, 101);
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
    EXPECT_EQ(give(cid, 2), refusal::kNoTriesLeft);
    EXPECT_EQ(give(cid, 1), "You gave 1 coin to Player C.");
    EXPECT_EQ(give(bob, 1), refusal::kNoTriesLeft);

    server.clock().advance(std::chrono::seconds(server::kDay - server.clock().unixTime() % server::kDay));
    EXPECT_EQ(give(cid, kLargestCoinGift), concat("You gave ", kLargestCoinGift, " coins to Player C."));
    EXPECT_EQ(ann.record().coins, 200'000 - 2 * kLargestCoinGift);
}

}  // namespace
}  // namespace quorvale::test

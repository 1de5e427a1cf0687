/*
 * Checks that no shop, box, handout or prize gives away more than the world's rules allow. Most of
 * it feeds small JSON worlds to priceContradictions and compares the lines it returns, in order,
 * with those expected; an empty list means the world is honest. The real world data must give no
 * line either. The last test plays real purchases through a bot and weighs the lottery tickets
 * they lead to against the green cash spent.
 */
#include "server/price_check.h"

#include <gmock/gmock.h>

#include "common/auction_records.h"
#include "common/catalogue.h"
#include "common/messages/auctions.h"
#include "common/messages/shops.h"
#include "common/tables.h"
#include "platform/json.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

using platform::concat;
using platform::Json;
using platform::Message;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr RoomType kLobby = RoomType::kLobby;

// The code must be in the catalogue, since the result of findItem is dereferenced unchecked.
// Reading values here keeps the expected lines right when the catalogue changes.
std::int64_t valueOf(std::string_view code) {
    return findItem(code)->value;
}

TEST(WorldPrices, TheWorldAgreesWithItsValues) {
    TestServer server;
    // Uses the world that the server really runs on, so an edit to its data that breaks a price
    // rule fails here with the offending lines printed.
    EXPECT_THAT(server::priceContradictions(server.realm().world()), IsEmpty());
}

// Each world holds one way of making value, or the same way kept honest.
TEST(WorldPrices, EachWayOfMakingValueIsALine) {
    const std::int64_t eyes = valueOf("galaxyeyes");
    const std::int64_t chest = valueOf("randomchest");
    const std::int64_t skin = valueOf("frostcheckskin");
    // A fragment without outer braces, to be spliced into a world. It makes one green cash worth 2
    // and sets the bound on handed-out items to 1000.
    const std::string green_cash = R"("values": {"money": {"green_cash": 2}, "handout_items_at_most": 1000})";
    // The 1000 in the text must match handout_items_at_most in the fragment above.
    const auto above_bound = [](std::string_view handout, std::int64_t worth) {
        return concat(handout, " gives items worth ", worth,
                      ", above the 1000 that values.handout_items_at_most allows");
    };
    // Each pair is a world and its expected lines. A price equal to the value passes and one less
    // is reported. The trade-cash price of eyes / 2 costs eyes at 2 each, which needs an even
    // value, and its 2 units give 2 * eyes; without a values section the same cash counts as 0. An
    // entry without a weight weighs 1, so the skin comes once in 1000 openings beside a weight of
    // 999, but every second time beside a weight of 1, where half its value is rounded up.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {concat(R"({"coin_shop": {"items": {"galaxyeyes": )", eyes, "}}}"), {}},
        {concat(R"({"coin_shop": {"items": {"galaxyeyes": )", eyes - 1, "}}}"),
         {concat("the coin shop's galaxyeyes gives what is worth ", eyes, " for what is worth ", eyes - 1)}},
        {concat(R"({"config": {"items_value": {"galaxyeyes": ")", eyes, R"("}}})"), {}},
        {R"({"config": {"items_value": {"galaxyeyes": "99", "x": 1}}})",
         {concat("config.items_value shows galaxyeyes as worth 99, but the catalogue values it at ", eyes),
          "config.items_value shows x as worth 1, but the catalogue values it at nothing"}},
        {R"({"coin_shop": {"badges": {"nosuchthing": 5}}})",
         {"the coin shop's nosuchthing names nosuchthing, which is not in the catalogue"}},
        {concat(R"({"coin_shop": {"limited_offer": {"item": "galaxyeyes", "price": 1}}})"),
         {concat("the limited offer of galaxyeyes gives what is worth ", eyes, " for what is worth 1")}},
        {concat("{", green_cash, R"(, "trade_cash_shop": {"items": [{"id": "galaxyeyes", "price": )", eyes / 2,
                R"(, "units": 2}]}})"),
         {concat("the trade-cash shop's galaxyeyes gives what is worth ", 2 * eyes, " for what is worth ", eyes)}},
        {concat(R"({"trade_cash_shop": {"items": [{"id": "galaxyeyes", "price": 1000000}]}})"),
         {concat("the trade-cash shop's galaxyeyes gives what is worth ", eyes, " for what is worth 0")}},
        {concat(R"({"auctions": {"house": [{"item": "galaxyeyes", "minimum": )", eyes - 1, "}]}}"),
         {concat("the house auction of galaxyeyes from its minimum gives what is worth ", eyes, " for what is worth ",
                 eyes - 1)}},
        // A box goes by its odds.
        {R"({"boxes": {"randomchest": {"one_of": [{"items": {"frostcheckskin": 1}}, {"weight": 999}]}}})", {}},
        {R"({"boxes": {"randomchest": {"one_of": [{"items": {"frostcheckskin": 1}}, {"weight": 1}]}}})",
         {concat("opening randomchest gives what is worth ", (skin + 1) / 2, " for what is worth ", chest)}},
        {concat("{", green_cash, R"(, "boxes": {"randomchest": {"green_cash": )", chest, "}}}"),
         {concat("opening randomchest gives what is worth ", 2 * chest, " for what is worth ", chest)}},
        // A handout is held to the bound by its items alone.
        {concat("{", green_cash, R"(, "starter_kit": {"coins": 100000, "items": {"galaxyeyes": 1}}})"), {}},
        {concat("{", green_cash, R"(, "starter_kit": {"items": {"galaxyeyes": 2}}})"),
         {above_bound("the starter kit", 2 * eyes)}},
        {concat("{", green_cash, R"(, "reward_codes": {"hi": {"items": {"frostcheckskin": 1}}},)",
                R"("gift_codes": {"yo": {"item": "frostcheckskin"}}, "invitations": {"weekly_items": ["cap", "x"]}})"),
         {above_bound("the reward code hi", skin), above_bound("the gift code yo", skin),
          "the invitations' weekly item x names x, which is not in the catalogue"}},
        {R"({"invitations": {"weekly_items": []}})",
         {"invitations.weekly_items names no item, so every invitation is refused"}},
        {R"({"lottery": {"ticket_value": 100, "prizes": [{"amount": 1, "items": ["cap"]}]}})", {}},
        // A week of a few tickets pays one of each item of the cheapest prize to each winner.
        {R"({"lottery": {"ticket_value": 100, "prizes": [{"amount": 9, "items": ["groovy", "cap"]},)"
         R"( {"amount": 1, "items": ["groovy", "white"]}]}})",
         {"one of each item of the lottery's cheapest prize is worth 110, more than a ticket's 100, so a week of few "
          "tickets has fewer winners than holders, or none"}},
        {R"({"lottery": {"ticket_value": 0}})",
         {"lottery.ticket_value is 0, so the lottery sells no tickets",
          "lottery.prizes is empty, so no week can open"}},
        {R"({"lottery": {"ticket_value": 100, "prizes": [{"items": ["cap", "x"]}, {"amount": 0, "items": ["cap"]},)"
         R"( {"amount": 2}]}})",
         {"the lottery's prize 1 names x, which is not in the catalogue", "the lottery's prize 2 gives no item",
          "the lottery's prize 3 gives no item"}},
        // A box used up for nothing.
        {R"({"boxes": {"randomchest": {"one_of": [{"any": "ultrarare"}, {"weight": 9, "any": "tradecash"}]}},)"
         R"( "gifts": {"daily": {"a": {"any": "rares"}, "b": {"any": "prem"}}}})",
         {"opening randomchest may draw any tradecash, which gives no item",
          "opening randomchest may draw any ultrarare, which gives no item",
          "the gift daily.b may draw any prem, which gives no item"}},
    };
    // ElementsAreArray also holds the lines to their order, which need not be that of the JSON:
    // the line for tradecash comes before the one for ultrarare although the box names ultrarare
    // first.
    for (const auto& [world, lines] : cases) {
        EXPECT_THAT(server::priceContradictions(Json::parse(world)), ElementsAreArray(lines)) << world;
    }
}

// What honest play brings an hour is the better of the day's gifts and the best prize of a new best's card, for one
// who plays an hour a day: here 20 and 40. A new account keeps all it is handed in its first hour but the day's gift,
// and a week's prize for play time is held to what that rate brings in the time that it takes.
TEST(WorldPrices, HandoutsAreHeldToWhatHonestPlayBrings) {
    // Gift d is worth 10. Gift e draws 20 green cash, worth 40, or nothing at even odds, so it
    // averages 20 and is the better gift. The best card is worth 40. Together that makes 60 an
    // hour, or 1 a minute, which keeps the cases below easy to work out.
    const std::string values = R"("values": {"money": {"green_cash": 2}, "handout_items_at_most": 1000},)"
                               R"("gifts": {"daily": {"d": {"coins": 10}, "e": {"one_of": [{"green_cash": 20},)"
                               R"( {"coins": 0}]}}, "scratch_card": {"a": {"coins": 40}, "b": {"coins": 30}}})";
    // The earned amount is rounded down: at 40 an hour, 29 minutes bring 19.33 and the line says
    // 19.
    const auto day_above = [](std::int64_t earned, std::int64_t minutes) {
        return concat("the day's gift is worth 20, more than the ", earned, " that honest play brings in the ", minutes,
                      " minutes after which a new account may pass it on");
    };
    const std::int64_t cap = valueOf("cap");
    const std::int64_t eyes = valueOf("galaxyeyes");
    // hold_minutes is how long a new account must wait before it may pass the day's gift on, and
    // prize_minutes is the play time that the week's prize takes.
    struct Case {
        std::string world;
        std::int64_t hold_minutes;
        std::int64_t prize_minutes;
        std::vector<std::string> lines;
    };
    // At 1 a minute, a hold of 20 minutes covers the gift of 20 and one of 19 does not. Cards 48
    // hours apart bring 20 a day instead of 40, so the rate falls to 40 an hour and 29 minutes
    // fall short. A cap is allowed once its prize takes as many minutes as the cap is worth. In
    // the last case the long play time and the ticket value of 2000 keep the other rules quiet, so
    // only the limited item is reported.
    const Case cases[] = {
        // The welcome stays with its account, so it may be generous.
        {concat("{", values, R"(, "starter_kit": {"coins": 100000, "green_cash": 500}})"), 120, 600, {}},
        {concat("{", values, "}"), 20, 600, {}},
        {concat("{", values, "}"), 19, 600, {day_above(19, 19)}},
        {concat("{", values, "}"), 0, 600, {day_above(0, 0)}},
        // A card at most every two days brings half as much a day.
        {concat("{", values, R"(, "new_best_cards": {"hours_apart": 48}})"), 29, 600, {day_above(19, 29)}},
        {concat("{", values, R"(, "config": {"active_value": [{"item": "cap", "amount": 1}]}})"), 120, cap, {}},
        {concat("{", values, R"(, "config": {"active_value": [{"item": "cap", "amount": 1}]}})"),
         120,
         0,
         {concat("the play-time week's prize 1 is worth ", cap,
                 ", more than the 0 that honest play brings in the 0 minutes that it takes")}},
        // Nothing sold in a limited number is a prize.
        {concat("{", values, R"(, "trade_cash_shop": {"items": [{"id": "galaxyeyes", "price": )", eyes,
                R"(}]}, "config": {"active_value": [{"item": "galaxyeyes", "amount": 1}]},)",
                R"("lottery": {"ticket_value": 2000, "prizes": [{"amount": 1, "items": ["cap", "galaxyeyes"]}]}})"),
         120,
         600000,
         {"the play-time week's prize 1 gives galaxyeyes, which the world sells in a limited number",
          "the lottery's prize 1 gives galaxyeyes, which the world sells in a limited number"}},
    };
    for (const Case& test : cases) {
        // The two times are passed in here, while the cases of the test above leave them to their
        // defaults.
        EXPECT_THAT(server::priceContradictions(Json::parse(test.world), test.hold_minutes, test.prize_minutes),
                    ElementsAreArray(test.lines))
            << test.world << " held " << test.hold_minutes;
    }
}

// Green cash buys claws; claws convert into tier claws in the storage; the lottery takes items at their value.
TEST(WorldPrices, NoRoadToTheLotteryBringsMoreThanItCost) {
    // The steps are sent in order from the lobby. Afterwards the player must hold exactly the
    // given amount of the entered item, all of which then goes into the lottery.
    struct Road {
        std::vector<Message> steps;
        ItemCode entered;
        int amount;
    };
    // One such purchase brings 100 claws, as three of them make the 300 entered by the first road.
    const Message claws = Message::of(msg::kExchange, "claws");
    // Taking out 100 tier2claws follows three purchases of claws, and 100 tier1claws follow two.
    // Converted claws lie in the storage, so kTakeOut has to come before they can be entered. The
    // last road buys two items and mixes them into a third.
    const Road roads[] = {
        {{claws, claws, claws}, "claws", 300},
        {{claws, claws, claws, Message::of(msg::kConvertClaws, "yes", "c_2"),
          Message::of(msg::kTakeOut, "yes", "tier2claws;100")},
         "tier2claws",
         100},
        {{claws, claws, Message::of(msg::kConvertClaws, "yes", "c_1"),
          Message::of(msg::kTakeOut, "yes", "tier1claws;100")},
         "tier1claws",
         100},
        {{Message::of(msg::kExchange, "legendarychest")}, "legendarychest", 1},
        {{Message::of(msg::kExchange, "helmetofsun"), Message::of(msg::kExchange, "legacymix"), Message::of("mix")},
         "helmetoflegacy",
         1},
    };
    TestServer server;
    // The worths come from the server's own data, so a change to the values or to the ticket price
    // is put to the test as well.
    const Json& values = server.realm().data("values");
    const std::int64_t green_cash_worth = values.at("money").at("green_cash");
    const std::int64_t premium_cash_worth = values.at("money").at("premium_cash");
    const std::int64_t ticket_value = server.realm().data("lottery").at("ticket_value");
    for (const Road& road : roads) {
        SCOPED_TRACE(road.entered);
        // Each road has a new player on the shared server, so tickets looked up by id are not
        // mixed with those of earlier roads.
        Bot player(server, {.green_cash = 100'000});
        player.enterLobby();
        for (const Message& step : road.steps) player.send(kLobby, step);
        // Stops the test if a purchase or conversion did not go through, since the comparison
        // below would then mean nothing.
        ASSERT_EQ(player.count(road.entered), road.amount);
        player.send(kLobby, msg::kAddToLottery, road.entered, road.amount);

        const PlayerRecord spent = player.record();
        // What the player no longer has of the 100'000 is the price of the whole road, turned into
        // value.
        const std::int64_t cost = (100'000 - spent.green_cash) * green_cash_worth;
        const std::int64_t tickets =
            LotteryRecord::parse(*player.load(table::kEvents, kLotteryKey)).tickets.at(player.id());
        // A refused entry would bring 0 tickets and pass the next check, so at least one is
        // required.
        EXPECT_GT(tickets, 0);
        // Premium cash that the steps brought in counts as gain beside the tickets; the two
        // together may equal the cost but not exceed it.
        EXPECT_LE(tickets * ticket_value + spent.premium_cash * premium_cash_worth, cost);
    }
}

}  // namespace
}  // namespace quorvale::test

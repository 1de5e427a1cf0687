/*
 * Drives the city room with bots and compares the messages they receive, in order and with their
 * argument types. The tests cover what players are told about each other, where they may walk and
 * enter, where a building lets them out, and what a property costs. Bots are numbered in the order
 * they join, which is why the expected messages name Ann as 1 and Bob as 2.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "common/city_player.h"
#include "server/wardrobe.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr RoomType kCity = RoomType::kCity;

// Empties the bot's whole inbox and returns the city's part of it, so the next call sees only
// newer messages. Anything from another room is dropped on the way.
std::vector<Message> take(Bot& bot) {
    return std::exchange(bot.received, {}).in(kCity);
}

TEST(CityRules, TellEveryoneWhoIsThereAndBelieveNoJoinData) {
    TestServer server;
    Bot ann(server, {.name = "Ann", .items = {{"cap", 1}}}), bob(server, {.name = "Bob"});
    // Changes the hat in the server's own records, not by a message from Ann, so the city has to
    // notice it. Advancing by 0s lets work that is already due run without time passing.
    const auto wear = [&](const ItemCode& hat) {
        server.transact([&] { server.realm().rule<server::Wardrobe>().put(ann.id(), Slot::kHat, hat); });
        server.clock().advance(0s);
    };
    const auto ann_wearing = [&](const ItemCode& hat) {
        return Message::of("addp", 1, "Ann", ann.id(), 2U, 5U, "city", "null", hat, "", "", "", "", "", "", 1);
    };
    wear("cap");
    // The join data claims another name, yet the messages below still call her Ann.
    ASSERT_TRUE(ann.join(kCity, "dealer", {{"fbname", std::string("Staff")}, {"accesstoken", std::string("x")}}));
    EXPECT_THAT(take(ann), ElementsAre(Message::of("hi", 1U, "cap", "", "", "", "", "", "", 1)));
    ann.send(kCity, "goto", 2U, 5U);

    ASSERT_TRUE(bob.join(kCity, "dealer"));
    // Bob joins after Ann has walked, so he must be told her present tile, 2 and 5, and the hat
    // from the wardrobe.
    EXPECT_THAT(take(bob), ElementsAre(Message::of("hi", 2U, "", "", "", "", "", "", "", 1), ann_wearing("cap")));
    // Her inbox was emptied after her own join, so this one addp is Bob's and she gets none about
    // herself.
    EXPECT_EQ(ann.received.ofType("addp").size(), 1U);

    wear("");
    // A chat of blanks reaches nobody: Bob's list below has just the one chat, with its markup
    // escaped.
    ann.send(kCity, "chat", "  ");
    ann.send(kCity, "chat", "<b>5:30");
    ann.dropConnection();
    // A change of clothes is told by a second addp with the same number, here with an empty hat.
    EXPECT_THAT(take(bob),
                ElementsAre(ann_wearing(""),
                            Message::of("chat", 1, "<br><font color='#FFC53D'><b>Ann</b></font>: &lt;b&gt;5:30"),
                            Message::of("remp", 1U)));
}

TEST(CityRules, KeepAPlayerToTheTilesAndDoorsOfTheirMap) {
    TestServer server;
    Bot ann(server);
    ASSERT_TRUE(ann.join(kCity));
    take(ann);
    const Message refused = Message::of("alert", "You can't go in there.");
    // Each step starts where the one before left Ann, so the order matters. A bad goto gets
    // silence and a bad enter gets an alert. 4'000'000'000 would turn into -294'967'296 as a
    // signed 32-bit number and must not pass as a small tile. Tile 2, 0 is an ordinary step in the
    // streets, but inside 3_13_2 it is the exit and leads to 17, 15.
    const std::pair<Message, std::vector<Message>> steps[] = {
        {Message::of("goto", 51U, 0U), {}},
        {Message::of("goto", 4'000'000'000U, 0U), {}},
        {Message::of("goto", 14U, 3U), {}},
        {Message::of("goto", 2U, 0U), {Message::of("goto", 1, 2U, 0U)}},
        {Message::of("enter", "3_0_0"), {refused}},
        {Message::of("enter", "7_3_1"), {refused}},
        {Message::of("enter", "castle"), {refused}},
        {Message::of("enter", "3_13_2"), {Message::of("enter", 1, "3_13_2", 0U, 0U)}},
        {Message::of("enter", "4_22_3"), {refused}},
        {Message::of("goto", 20U, 0U), {}},
        {Message::of("goto", 4U, 3U), {Message::of("goto", 1, 4U, 3U)}},
        {Message::of("goto", 2U, 0U), {Message::of("enter", 1, "city", 17U, 15U)}},
    };
    for (const auto& [request, answers] : steps) {
        ann.send(kCity, request);
        EXPECT_EQ(take(ann), answers) << request;
    }
}

TEST(CityRules, BringOneWhoLeavesABuildingOutInFrontOfItsDoor) {
    struct Case {
        const char* building;
        bool by_the_exit;  // Else by asking for the streets.
        Tile doorstep;
    };
    const Case cases[] = {
        {"3_13_2", true, {17, 15}},
        {"4_22_3", false, {26, 15}},
        {"5_37_26", true, {42, 44}},
        {"6_3_22", false, {13, 44}},
    };
    for (const Case& each : cases) {
        TestServer server;
        Bot ann(server, {.name = "Ann"}), bob(server, {.name = "Bob"}), cal(server, {.name = "Cal"});
        ASSERT_TRUE(ann.join(kCity) && bob.join(kCity));
        ann.send(kCity, "enter", each.building);
        each.by_the_exit ? ann.send(kCity, "goto", 2U, 0U) : ann.send(kCity, "enter", "city");
        // Messages compare the types of their arguments too, so the tile must be unsigned as it is
        // on the wire.
        const auto x = static_cast<std::uint32_t>(each.doorstep.x), y = static_cast<std::uint32_t>(each.doorstep.y);
        EXPECT_EQ(bob.received.last("enter"), Message::of("enter", 1, "city", x, y)) << each.building;

        // Cal comes after the move and never heard the enter message, so his addp shows what the
        // room itself remembers of Ann.
        ASSERT_TRUE(cal.join(kCity));
        const auto others = CityPlayerRecord::readAll(cal.received.last("addp").value());
        const auto ann_for_cal = std::ranges::find(others, 1, &CityPlayerRecord::id);
        ASSERT_NE(ann_for_cal, others.end());
        EXPECT_EQ(ann_for_cal->tile, each.doorstep) << each.building;
        EXPECT_EQ(ann_for_cal->place, "city");
        take(ann);
        // One step further, such as from 17, 15 to 17, 16, shows that she can walk on from the
        // doorstep.
        ann.send(kCity, "goto", x, y + 1);
        EXPECT_THAT(take(ann), ElementsAre(Message::of("goto", 1, x, y + 1))) << each.building;
    }
}

TEST(CityRules, SellAPropertyOnceAtTheLobbysPrice) {
    TestServer server;
    Bot ann(server, {.green_cash = 650'000});
    const auto buy = [&](std::uint32_t design, std::string_view answer = "yes") {
        ann.send(kCity, "buy", answer, design);
        // The last city message holds the answer, so each purchase has to be answered: back() on
        // an empty list is undefined.
        return std::get<std::string>(take(ann).back().args.at(0));
    };
    // The same design 3 that the dealer's lobby sells is refused in this one.
    ASSERT_TRUE(ann.join(kCity, "none"));
    EXPECT_THAT(buy(3), HasSubstr("not for sale"));
    ann.leave(kCity);

    ASSERT_TRUE(ann.join(kCity, "dealer"));
    // Declining must leave the property for sale, since the same design is bought two lines on.
    EXPECT_THAT(buy(3, "no"), HasSubstr("paid nothing"));
    EXPECT_THAT(buy(5), HasSubstr("not for sale"));
    EXPECT_THAT(buy(3), HasSubstr("now yours"));
    EXPECT_THAT(buy(3), HasSubstr("already own"));
    EXPECT_THAT(buy(4), HasSubstr("can't afford"));
    // Design 3 cost 350'000 of the 650'000, and the refused second purchase took nothing more. The
    // 300'000 left is too little for design 4.
    EXPECT_EQ(ann.record().green_cash, 300'000);
}

}  // namespace
}  // namespace quorvale::test

/*
 * Pictures trades and phone calls in the city, with the test speaking for the server and the other
 * players. Each message moves the trade or call on a stage, so their order tells the story: a
 * trade is made, joined, filled and then locked. A call rings before it starts.
 */
#include "shots/shots.h"
#include "support/city_visit.h"

namespace quorvale::test {
namespace {

const CityPlayerRecord kMira{
    .id = 2, .name = "Mira", .player = "100482", .tile = {2, 3}, .look = {{.hat = "wizard", .hand1 = "sword"}, 7}};
const CityPlayerRecord kNoor{.id = 3, .name = "Noor the Great", .player = "100517", .tile = {5, 0}};
// Items travel as code:count pairs joined by semicolons, ten kinds here.
constexpr const char* kMany =
    "cap:2;cool:1;sneakers:12;wizard:1;sword:1;partyhat:3;claws:1;tier1claws:1;blackclaws:1;zombieclaws:2";

TEST(CityTradeShots, Seller) {
    CityVisit game;
    game.meet(kMira);
    game.hear("trade", "made", "cap:2;cool:1");
    shoot(game, "city-trade-waiting");

    game.hear("trade", "hejoined", "Mira", 2);
    game.hear("trade", "pAdded", "sword:1;partyhat:3;wizard:1");
    // Takes the wizard hat back out, which leaves the sword and three party hats on Mira's side
    // when the trade locks.
    game.hear("trade", "pRem", "wizard:1");
    game.hear("trade", "chat", "Ann", "Would you add the wizard hat?");
    game.hear("trade", "chat", "Mira", "Sorry, I'm wearing it! Three party hats instead?");
    game.hear("trade", "locked");
    shoot(game, "city-trade-locked");
}

TEST(CityTradeShots, Buyer) {
    CityVisit game;
    game.meet(kMira);
    game.meet(kNoor);
    // The leading "3" is the number of trades that follow, each as player, items and a flag joined
    // by hyphens. The first two belong to players met above; 100533 was not met.
    game.hear("trade", "list", "3", "100482-cap:2;cool:1-True", std::string("100517-") + kMany + "-True",
              "100533-sword:1;wizard:1;claws:1;partyhat:25-False");
    shoot(game, "city-trade-list");

    game.hear("trade", "joined", "Mira", kMany, 2);
    shoot(game, "city-trade-buyer");
}

TEST(CityTradeShots, IncomingCall) {
    CityVisit game;
    game.hear("ringfrom", "100482");
    game.hear("startcall", "call1");
    game.settle();
    shoot(game, "city-phone-called");
}

TEST(CityTradeShots, Phone) {
    CityVisit game;
    game.tap("Dial");
    game.settle();
    // Dials 100482, the number that "ringto" then names.
    for (const char* digit : {"1", "0", "0", "4", "8", "2"}) game.tap(digit);
    shoot(game, "city-phone-dial-pad");

    game.tap("OK");
    game.hear("ringto", "100482");
    game.hear("startcall", "call1");
    game.settle();
    shoot(game, "city-phone-call");
}

}  // namespace
}  // namespace quorvale::test

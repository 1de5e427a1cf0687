/*
 * Pictures the city as one visitor sees it, outdoors, indoors and with the connection lost. The
 * tests play the server: hear() delivers its messages, and the backend can hold back a load or
 * drop the socket. In between, the visitor walks, hovers and taps, and each shot takes the screen
 * as the steps before it left it.
 */
#include "platform/string_tools.h"
#include "shots/shots.h"
#include "support/city_visit.h"

namespace quorvale::test {
namespace {

const CityLook kWizard{{.hat = "wizard", .hand1 = "sword"}, 7};
const CityLook kGuest{{.hat = "partyhat", .shoes = "sneakers"}, 2};

TEST(CityShots, Harbour) {
    CityVisit game;
    game.meet({.id = 2, .name = "Mira", .tile = {2, 3}, .action = CityAction::offering("cap"), .look = kWizard});
    game.meet({.id = 3, .name = "Noor", .tile = {5, 0}, .look = kGuest});
    // The number after "chat" is the speaker: 3 is Noor, met above, and 1 is the visitor, whom the
    // "enter" messages further down move as well.
    game.hear("chat", 3, "<br><font color='#FFC53D'><b>Noor</b></font>: Meet me at the hall at 5:30, and bring hats!");
    game.hear("chat", 1, "<br><font color='#FFC53D'><b>Ann</b></font>: Coming");
    game.hoverAt({262, 300});
    game.settle();
    shoot(game, "city-harbour");

    game.walkTo({7, 5});
    tapTile(game, {5, 5});
    game.hover(game.find("Join trade"));
    game.hear("alert", "You can't afford this property. It costs 500,000 Greencash!");
    game.advance(5s);
    shoot(game, "city-menu-and-alert");
}

// The city's screen stays, with its way back, under the alerts that tell of the loss.
TEST(CityShots, ServerLost) {
    CityVisit game;
    game.backend.dropSocket();
    game.settle();
    shoot(game, "city-server-lost");
}

TEST(CityShots, Streets) {
    CityVisit game;
    const std::pair<const char*, Tile> sights[] = {{"townhouse", {19, 15}}, {"cafe", {28, 15}},  {"park", {27, 34}},
                                                   {"hall", {13, 44}},      {"hotel", {42, 44}}, {"corner", {49, 49}}};
    for (const auto& [name, tile] : sights) {
        game.walkTo(tile);
        game.hoverAt({360, 140});
        shoot(game, platform::concat("city-", name));
    }
}

TEST(CityShots, WithoutBuildings) {
    CityVisit game("{}");
    game.walkTo({16, 7});
    game.hear("alert", "One<br>Two<br>Three<br>Four<br>Five<br>Six");
    game.settle();
    shoot(game, "city-gardens");
}

TEST(CityShots, WholeTown) {
    CityVisit game;
    CityMapView& view = cityMap(game).view();
    view.setScale(0.185);
    view.setPosition({115, 44});
    const auto& parts = game.top<MarketRoom>().children();
    // Leaves visible the first child and whichever one holds the map view, so that the room's
    // other parts don't cover the shrunken town.
    for (const auto& part : parts) part->setVisible(part == parts.front() || view.isWithin(*part));
    shoot(game, "city-whole-town");
}

TEST(CityShots, Interiors) {
    CityVisit game;
    // Held so that the first picture catches the room still loading. The release must come before
    // the loop, whose pictures need the buildings.
    game.backend.hold(Ask::kLoad, "Buildings");
    game.hear("enter", 1, "3_13_2");
    shoot(game, "city-loading");
    game.backend.release(Ask::kLoad, "Buildings");
    for (const char* place : {"3_13_2", "4_22_3", "5_37_26", "6_3_22"}) {
        game.hear("enter", 1, place);
        game.walkTo({5, 0});
        shoot(game, platform::concat("city-interior-", interiorKeyOf(place)));
    }
    // Steps out at 13, 44, the tile that Streets pictures as the hall.
    game.hear("enter", 1, "city", 13U, 44U);
    shoot(game, "city-out-of-the-hall");
}

}  // namespace
}  // namespace quorvale::test

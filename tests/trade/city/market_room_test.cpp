/*
 * Checks the market city's room: joining and losing it, walking, the order of drawing, the other
 * players, chat, buildings and alerts. Most tests use a CityVisit, where the test plays the
 * server's part and reads back what the game sent. The first holds back the map instead, to see
 * what waits for it, and the last puts two players on the server of a World. One more test walks
 * through the town's own data, so that a place that can't be drawn or reached is found without
 * playing.
 */
#include <gmock/gmock.h>

#include "common/tables.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/level_badge.h"
#include "platform/assets.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "server/own_assets.h"
#include "support/city_visit.h"
#include "support/world.h"
#include "trade/city/chat_bubble.h"
#include "trade/city/dial_pad.h"
#include "trade/city/esc_menu.h"
#include "trade/city/mini_map.h"
#include "trade/city/option_menu.h"
#include "trade/city/path_search.h"

namespace quorvale::test {
namespace {

using platform::Key;
using platform::Message;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr RoomType kCity = RoomType::kCity;
// Shown while a place isn't ready yet; the tests tell a loading city from a loaded one by it.
constexpr std::string_view kCover = "On the way...";
// A house and a stand in sight of the first tile, and a tree.
constexpr std::string_view kVillage = R"({"Objects": [[3, 5, 1], [7, 1, 2], [1, 0, 2]]})";

// The place among the parent's children, where a later child is drawn over an earlier one. Two
// results can be compared only for nodes with the same parent.
std::size_t depthOf(const Node& node) {
    const auto& siblings = node.parent()->children();
    return std::ranges::find(siblings, &node, &std::unique_ptr<Node>::get) - siblings.begin();
}

TEST(MarketRoom, JoinsAfterTheMapHasLoadedAndWalksOnlyOnceWelcomed) {
    ScriptedGame game({}, {.lobby = "dealer"});
    game.backend.setRecord(table::kCities, "map", platform::Json::parse(kVillage));
    // The map is held back, so that the test can look at the time between opening the city and
    // having its map.
    game.backend.hold(Ask::kLoad, "Cities");
    game.openMarketCity();
    EXPECT_FALSE(game.backend.isJoined(kCity));
    EXPECT_TRUE(game.has(kCover));

    game.backend.release(Ask::kLoad, "Cities");
    game.settle();
    const platform::JoinRequest& join = game.backend.joins.back();
    // The room's id is the lobby's name with "CITY" after it.
    EXPECT_EQ(join.room_id, "dealerCITY");
    EXPECT_EQ(join.room_data, (platform::Fields{{"spawn", std::string("city")}}));
    EXPECT_EQ(join.join_data,
              (platform::Fields{{"fbname", game.hub.identity.social_name}, {"accesstoken", game.backend.token}}));
    EXPECT_TRUE(game.has("Ann") && !game.sees(game.hub.identity.social_name));

    // Tapped before the welcome, so it sends nothing: no "goto" for this tile is in the list
    // below.
    tapTile(game, {1, 0});
    game.receive(kCity, "hi", 4U, "", "", "", "", "", "", "", 1);
    // The first is the tree's tile and the second lies outside the map. Only the third is free,
    // and only it is asked for.
    for (const Tile tile : {Tile{0, 2}, Tile{-2, 0}, Tile{4, 3}}) tapTile(game, tile);
    EXPECT_THAT(game.takeSent(kCity), ElementsAre(Message::of("goto", 4U, 3U)));
    // The "goto" is a request. The avatar doesn't start on its own after sending it.
    EXPECT_FALSE(cityMap(game).ownAvatar().isWalking());
}

TEST(MarketRoom, StaysOpenDuringATradeAndCanBeLeftAfterALostConnection) {
    CityVisit game;
    // A bare node plays the part of the trade window: the city only has to see that one is there.
    Node& trade = game.stage().root().add();
    game.hub.feature<MarketCity>().trade_window = trade;
    game.type("Say something", "hello");
    game.hitKey(Key::kEnter);
    game.tap("Leave");
    EXPECT_EQ(game.dismissAlert(), "Close the trade first!");
    // Neither the chat line nor the leaving may reach the server while the trade is open.
    EXPECT_THAT(game.takeSent(kCity), IsEmpty());
    // With the node gone the trade counts as closed, and Leave works again below.
    trade.remove();

    game.backend.dropRoom(kCity);
    game.settle();
    // Either alert may come first, so the order isn't checked.
    EXPECT_THAT((std::array{game.dismissAlert(), game.dismissAlert()}),
                testing::UnorderedElementsAre("Disconnected!", "Lost Connection!"));
    game.tap("Leave");
    EXPECT_EQ(game.hub.screen(), Screen::kMain);
}

// A lost room leaves the city in sight, with its players. The trade button, the chat, a tap on the ground and the
// phone each say what the final screen says happened, and send nothing; Leave still leads back.
TEST(MarketRoom, OnceLostEachAskSaysWhatHappenedAndLeaveStillWorks) {
    CityVisit game;
    game.backend.dropSocket(platform::Socket::Ending::kClosedByPeer);
    game.settle();
    // Clears the alerts of the loss itself, so that the ones found below come from the asks.
    while (!game.dismissAlert().empty()) {
    }
    const std::function<void()> asks[] = {
        [&] { game.tap("Trade"); },
        [&] {
            game.type("Say something", "hello");
            game.tap("Send");
        },
        [&] {
            tapTile(game, {1, 0});
        },
        [&] { game.tap("Dial"); },
    };
    for (const auto& ask : asks) {
        ask();
        game.settle();
        EXPECT_EQ(game.dismissAlert(),
                  "Connection closed\nThe server closed this game's connection. Your account may be playing in another "
                  "window.");
        // One alert for each ask, not a second behind it.
        EXPECT_EQ(game.dismissAlert(), "");
    }
    EXPECT_THAT(game.takeSent(kCity), IsEmpty());
    // The dial pad is there to be seen, yet the microphone stays closed, as no call can be made.
    EXPECT_THAT(game.all<DialPad>(), testing::SizeIs(1));
    EXPECT_FALSE(game.device.audio.microphoneOpen());

    game.tap("Leave");
    EXPECT_EQ(game.hub.screen(), Screen::kMain);
}

TEST(CityWalk, StepsAtOnePaceWhileTheMapSlidesUnderTheOwnAvatar) {
    // An empty map, with nothing in the way, so that the paths are the shortest ones.
    CityVisit game("{}");
    const CityAvatar& own = cityMap(game).ownAvatar();
    game.walk(1, {3, 0});
    game.advance(500ms);
    EXPECT_EQ(own.pose(), AvatarPose::kRunRight);
    // The avatar moves on the map and the map moves against it, so on the screen it stays where it
    // is.
    EXPECT_NEAR(own.toScene({}).x, 300, 1e-6);

    // During the last step: two diagonal steps follow it.
    game.walk(1, {1, 2});
    game.advance(175ms);
    // The new target came in the middle of a step, and that step is still finished: three tiles of
    // 40 make 120. Only then does the way turn back.
    EXPECT_EQ(own.position(), (Point{120, 0}));
    // From (3, 0) to (1, 2) takes two diagonal steps, which end between 565 and 566 ms from here.
    // The two checks, 1 ms apart, hold the pace that tightly.
    game.advance(565ms);
    EXPECT_EQ(own.pose(), AvatarPose::kRunLeft);
    game.advance(1ms);
    EXPECT_EQ(own.pose(), AvatarPose::kStandLeft);
    EXPECT_EQ(own.position(), (Point{40, 80}));
    EXPECT_EQ(own.toScene({}), kCanvas.centre());

    // A way straight down or up has no side of its own: down ends facing right and up facing left.
    game.walkTo({1, 3});
    EXPECT_EQ(own.pose(), AvatarPose::kStandRight);
    game.walkTo({1, 2});
    EXPECT_EQ(own.pose(), AvatarPose::kStandLeft);
}

TEST(CityWalk, PassesBehindABuildingAndInFrontOfIt) {
    CityVisit game(kVillage);
    const Node& own = cityMap(game).ownAvatar();
    game.walkTo({7, 0});
    // Above the house on the map means drawn before it, and so behind it; below it is the other
    // way round.
    EXPECT_LT(depthOf(own), depthOf(game.find("3_5_1")));
    game.walkTo({7, 14});
    EXPECT_GT(depthOf(own), depthOf(game.find("3_5_1")));
}

// The order is worked out once a frame, for all the steps begun since the last.
TEST(CityWalk, OfTwoPlayersInOneColumnTheLowerShowsInFrontByTheFrameAfterTheStepThatPassesTheOther) {
    CityVisit game(kVillage);
    game.meet({.id = 2, .name = "Bea", .tile = {20, 5}});
    game.meet({.id = 3, .name = "Cem", .tile = {20, 8}});
    const CityAvatar& bea = *cityMap(game).findAvatar(2);
    const CityAvatar& cem = *cityMap(game).findAvatar(3);
    EXPECT_LT(depthOf(bea), depthOf(cem));

    game.walk(2, {20, 12});
    // Goes in small steps to catch Bea on one tile in the middle of her way. The limit, 1000 times
    // 10 ms, ends the search after 10 seconds if she never gets there.
    for (int tries = 0; tries < 1000 && bea.tile() != Tile{20, 10}; ++tries) game.advance(10ms);
    ASSERT_EQ(bea.tile(), (Tile{20, 10}));
    // One frame more, since the order is set again once a frame and not at the step itself.
    game.advance(platform::fromSeconds(1.0 / game.stage().frames.rate()));
    // She still has two rows to go, so the order has changed during the walk and not at its end.
    EXPECT_TRUE(bea.isWalking());
    EXPECT_GT(depthOf(bea), depthOf(cem));
}

TEST(CityWalk, ShowsTheWellAroundAnInteriorThatTheViewSeesPast) {
    CityVisit game(kVillage);
    game.hear("enter", 1, "3_5_1");
    const platform::Rect interior = game.find("interior_1").sceneBounds();
    bool seen_past = false;
    for (const Point beyond :
         {Point{interior.x - 6, kCanvas.centre().y}, Point{interior.right() + 6, kCanvas.centre().y}}) {
        // A point outside the view, or within 10 of its edge, can't be judged and is left out. If
        // both were, the loop would check nothing, which is why seen_past is asked for afterwards.
        if (!kCanvas.grown(-10).contains(beyond)) continue;
        seen_past = true;
        EXPECT_EQ(game.stage().colorAt(beyond), theme::kWell) << beyond.x << ',' << beyond.y;
    }
    EXPECT_TRUE(seen_past);

    // And within the drawing's bounds, where the room's rounded corner leaves its plan empty.
    game.walkTo({0, 4});
    // Measured again, because the walk has moved the room on the screen.
    const platform::Rect room = game.find("interior_1").sceneBounds();
    // Two points in from the lower left corner: inside the bounds, but outside the rounded
    // drawing.
    const Point corner = Point{room.x, room.bottom()} + Point{2, -2};
    ASSERT_TRUE(kCanvas.contains(corner));
    EXPECT_EQ(game.stage().colorAt(corner), theme::kWell);
}

TEST(CityPlayers, AreShownOnlyInTheOwnPlaceButCountedEverywhere) {
    CityVisit game(kVillage);
    // One message brings two players, with fifteen values for each. Bea is in the streets, where
    // the own avatar is, and Cem is in the house.
    game.hear("addp", 2, "Bea", "100002", 4U, 0U, "city", "null", "cap", "", "", "", "", "", "", 2,  //
              3, "Cem", "100003", 0U, 0U, "3_5_1", "null", "", "", "", "", "", "", "", 1);
    const MiniMap& mini_map = game.top<MiniMap>();
    // Three with the own player; Cem counts although he can't be seen.
    EXPECT_EQ(game.textIn(game.find("Players")), "3\n");
    EXPECT_TRUE(game.has("Bea") && !game.has("Cem"));
    EXPECT_THAT(mini_map.markers(), ElementsAre(Tile{4, 0}));

    // In the streets that tile is blocked.
    game.walk(3, {6, 3});
    // Going in swaps the two: Bea stays behind in the streets and Cem comes into sight.
    game.hear("enter", 1, "3_5_1");
    EXPECT_TRUE(!game.has("Bea") && game.has("Cem") && game.has("interior_1"));
    EXPECT_THAT(mini_map.markers(), ElementsAre(Tile{6, 3}));

    // The same id again replaces the old entry, name and all. The tile lies far outside the plan,
    // and the walk that follows still has to end at the right place: (1, 1) is 40, 40.
    game.meet({.id = 3, .name = "Cem again", .tile = {900, 900}, .place = "3_5_1"});
    game.walk(3, {1, 1});
    EXPECT_FALSE(game.has("Cem"));
    EXPECT_EQ(cityMap(game).findAvatar(3)->position(), (Point{40, 40}));

    // Bea comes in at the first tile and doesn't keep her tile from the streets, (4, 0).
    game.hear("enter", 2, "3_5_1");
    EXPECT_EQ(cityMap(game).findAvatar(2)->position(), Point{});
    game.hear("remp", 3U);
    // Nobody has this id, so nothing changes: the own player and Bea are left.
    game.hear("remp", 9U);
    EXPECT_TRUE(game.has("Bea") && !game.has("Cem again"));
    EXPECT_EQ(game.textIn(game.find("Players")), "2\n");
}

TEST(CityPlayers, HoldUpWhatTheyOfferAndAreReportedWhenWalkedUpTo) {
    CityVisit game("{}");
    std::vector<PlayerId> approached;
    // The signal gives the account's id, "100002", and not the 2 by which the city knows the
    // avatar.
    game.hub.feature<MarketCity>().trader_approached.connect(game.hub,
                                                             [&](const PlayerId& id) { approached.push_back(id); });
    game.meet({.id = 2, .name = "Bea", .player = "100002", .tile = {2, 0}});
    game.hear("caction", 2, "madetrade;sword");
    EXPECT_EQ(cityMap(game).findAvatar(2)->pose(), AvatarPose::kOfferRight);
    EXPECT_EQ(game.top<ItemIcon>().code(), "sword");
    // The tile beside Bea isn't enough; only her own tile counts as walking up to her.
    game.walkTo({1, 0});
    game.walkTo({2, 0});

    // Bea stops offering, so walking to her now reports nothing and the list keeps its single
    // entry.
    game.hear("caction", 2, "null");
    game.walkTo({2, 0});
    EXPECT_EQ(cityMap(game).findAvatar(2)->pose(), AvatarPose::kStandRight);
    EXPECT_THAT(approached, ElementsAre("100002"));
}

TEST(CityChat, SendsWhatIsTypedAndShowsLinesInABubbleForFourSeconds) {
    CityVisit game;
    // Blanks alone are not sent. A blank before other text stays, and the second Enter finds an
    // empty field.
    game.type("Say something", "   ");
    game.tap("Send");
    game.type("Say something", " hi there");
    game.hitKey(Key::kEnter);
    game.hitKey(Key::kEnter);
    EXPECT_THAT(game.takeSent(kCity), ElementsAre(Message::of("chat", " hi there")));

    game.hear("chat", 1, "<br><b>Ann</b>: at 5:30");
    const ChatBubble& bubble = game.top<ChatBubble>();
    // The bubble drops the name up to the first colon and keeps the one in "5:30". The chat lines
    // below still show the name.
    EXPECT_EQ(game.textIn(bubble), "at 5:30\n");
    EXPECT_TRUE(game.sees("Ann: at 5:30"));
    game.advance(2s);
    // Comes two seconds into the first line and starts the four seconds again. Having no colon, it
    // is shown whole.
    game.hear("chat", 1, "no name");
    EXPECT_EQ(game.textIn(bubble), "no name\n");
    game.advance(4s);
    EXPECT_EQ(bubble.alpha(), 1);
    // The bubble takes the place of the level badge, which comes back once the bubble has gone.
    EXPECT_THAT(game.all<LevelBadge>(), IsEmpty());
    game.advance(1s);
    EXPECT_FALSE(bubble.shown());
    EXPECT_EQ(game.top<LevelBadge>().level(), 3);
}

TEST(CityBuildings, OfferTheirOptionsInOneMenuThatStaysOnTheCanvas) {
    CityVisit game(kVillage, "dealer");
    tapTile(game, {2, 3});
    EXPECT_EQ(game.textIn(game.top<OptionMenu>()), "Make trade\nJoin trade\n");
    // Moving the pointer away from the menu closes it.
    game.hoverAt({100, 200});
    EXPECT_THAT(game.all<OptionMenu>(), IsEmpty());

    game.walkTo({4, 0});
    game.tapAt({345, 440});
    // Tapped at 440, but the menu opens 40 higher so that its lower end stays on the canvas.
    EXPECT_EQ(game.top<OptionMenu>().position(), (Point{345, 400}));
    // The roof, over a free tile.
    for (const bool down : {true, false}) game.stage().input.secondary({590, 225}, down);
    // Near the right edge the menu moves left instead, from 590 to 470.
    EXPECT_EQ(game.top<OptionMenu>().position(), (Point{470, 225}));
    EXPECT_EQ(game.all<OptionMenu>().size(), 1U);
    game.tap("Buy");
    EXPECT_EQ(game.answerYes(), "Are you sure you want to buy this property? Purchase for 350,000 Greencash!");

    // Enter is tapped once in the middle of a walk and once at rest, and the list below holds a
    // single "enter".
    for (const bool walking : {true, false}) {
        game.walk(1, {4, 1});
        if (!walking) game.settle();
        tapTile(game, {5, 3});
        game.tap("Enter");
    }
    EXPECT_THAT(game.takeSent(kCity), ElementsAre(Message::of("buy", "yes", 3U), Message::of("enter", "3_5_1")));
}

TEST(CityBuildings, AMissingInteriorLeadsBackToTheStreetsButMissingStreetsAreNotAskedForAgain) {
    CityVisit game;
    game.backend.fail(Ask::kLoad);
    // The interior can't be loaded, so the game asks to go back to the streets.
    game.hear("enter", 1, "3_13_2");
    // The streets fail too. Asking again here would go round without end, so just one "enter" is
    // sent and the cover stays.
    game.hear("enter", 1, "city");
    EXPECT_THAT(game.takeSent(kCity), ElementsAre(Message::of("enter", "city")));
    EXPECT_TRUE(game.has(kCover));

    game.backend.stopFailing(Ask::kLoad);
    game.hear("enter", 1, "city");
    EXPECT_TRUE(game.has("streets") && !game.has(kCover));
}

TEST(CityOverlays, AlertsTakeTurns) {
    CityVisit game;
    game.hear("alert", "1<br>2<br>3<br>4<br>5<br>six");
    game.hear("alert", "Short");
    game.settle();
    EXPECT_TRUE(game.sees("six") && game.has("More text") && !game.sees("Short"));
    // Two taps in quick succession must not also close the next alert before it has been read.
    game.tap("Close alert");
    game.tap("Close alert");
    game.settle();
    EXPECT_TRUE(game.sees("Short") && !game.has("More text"));
    game.tap("Close alert");
    game.advance(120ms);
    EXPECT_FALSE(game.has("Close alert"));
}

TEST(CityOverlays, EscapeFadesTheMenuFromWhereverItIs) {
    CityVisit game;
    const EscMenu& menu = game.top<EscMenu>();
    EXPECT_THAT(game.textIn(menu), HasSubstr("12450"));
    game.hitKey(Key::kEscape);
    game.advance(500ms);
    EXPECT_NEAR(menu.alpha(), 0.5, 0.05);
    // Half of the fade is left, which at the same pace takes 500 ms. A fade that began again from
    // nothing would be at about 0.6 after these 600 ms.
    game.hitKey(Key::kEscape);
    game.advance(600ms);
    EXPECT_EQ(menu.alpha(), 1);
}

TEST(Town, EveryPlaceIsDrawnAndCanBeWalkedFromEndToEnd) {
    const auto city = platform::Json::parse(*server::ownAsset("world.json")).at("city");
    // Builds a place as the game does and checks that no object is dropped, that each has its
    // drawing, and that a way leads from the first tile to its doorstep. Returns the map for
    // further checks.
    const auto check = [](const platform::Json& json) {
        const CityMap map = buildMap(CityMapRecord::parse(json), "quorvale");
        EXPECT_EQ(map.objects.size(), json.at("Objects").size());
        for (const PlacedObject& object : map.objects) {
            EXPECT_TRUE(platform::asset(platform::concat("city/", object.design->name, ".json")));
            EXPECT_EQ(searchPath(map.graph, {}, object.doorstep()).back(), object.doorstep()) << object.place();
        }
        return map;
    };
    // The loop keeps the returned map alive because it names a member of it directly; through a
    // function that returns a reference, the map could be gone before the first turn.
    for (const PlacedObject& building : check(city.at("streets")).objects) {
        if (!building.design->offers(ObjectAction::kEnter)) continue;
        // A building that can be entered needs an interior under its key, and the exit there must
        // be a tile one can stand on, or nobody could get out again.
        const auto& interior = city.at("interiors").at(interiorKeyOf(building.place()));
        EXPECT_TRUE(check(interior).graph.isWalkable({interior.at("exit")[0], interior.at("exit")[1]}));
    }
    for (const std::string_view path : platform::assetsStartingWith("city/")) {
        const auto plan = platform::Json::parse(*platform::asset(path));
        for (const auto& piece : plan.at("pieces")) {
            const auto art = platform::textField(piece, "art");
            // A piece may do without art, but art that is named has to exist.
            EXPECT_TRUE(!art || platform::asset("art/city/" + *art + ".svg")) << path << ": " << piece;
        }
    }
}

TEST(Town, TwoPlayersWalkChatGoInsideAndReturnToTheirLobby) {
    World world;
    Player& ann = world.playerInLobby({.name = "Ann", .green_cash = 500'000});
    Player& bob = world.playerInLobby({.name = "Bob"});
    ann.openMarketCity();
    bob.openMarketCity();
    // Ann as Bob's game sees her. The same avatar is looked at through the whole visit, even while
    // it is hidden.
    const CityAvatar& ann_for_bob = *cityMap(bob).findAvatar(cityMap(ann).ownId());

    for (const Tile tile : {Tile{6, 0}, Tile{12, 1}}) {
        tapTile(ann, tile);
        world.advance(2s);
    }
    EXPECT_EQ(ann_for_bob.position(), mapPointOf({12, 1}));
    // The brackets have to reach Bob as plain text and not be taken for markup.
    ann.type("Say something", "Nice <house>");
    ann.tap("Send");
    EXPECT_EQ(bob.textIn(bob.top<ChatBubble>()), "Nice <house>\n");

    tapTile(ann, {13, 3});
    ann.tap("Buy");
    ann.answerYes();
    ann.settle();
    EXPECT_TRUE(ann.sees("now yours"));
    // Her 500,000 is exactly the price, so a purchase that takes all she has still goes through.
    EXPECT_EQ(ann.greenCash(), 0);

    tapTile(ann, {13, 3});
    ann.tap("Enter");
    EXPECT_TRUE(ann.has("interior_1") && !ann_for_bob.shown());
    // This tile of the interior is its way out.
    tapTile(ann, {2, 0});
    EXPECT_TRUE(ann.has("streets") && ann_for_bob.shown());
    // Both games must agree on where she comes out. The as_const gives the two pointers one type,
    // without which the list wouldn't compile.
    for (const CityAvatar* avatar : {&std::as_const(cityMap(ann).ownAvatar()), &ann_for_bob}) {
        EXPECT_EQ(avatar->position(), mapPointOf({17, 15}));
    }

    ann.tap("Leave");
    ann.settle();
    // The own avatar isn't among these, so with Ann gone Bob's list is empty.
    EXPECT_THAT(cityMap(bob).players(), IsEmpty());
    EXPECT_TRUE(ann.hub.net.lobby_connection.connected());
    EXPECT_EQ(ann.hub.net.room_joined, "quorvale");
}

}  // namespace
}  // namespace quorvale::test

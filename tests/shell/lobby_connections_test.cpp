/*
 * Follows the connections of a lobby from the room list through joining to their loss, with a
 * scripted backend that can fail, hold or drop single requests and rooms. A lobby consists of
 * three rooms that are joined and closed together, so most tests end by counting them. The later
 * tests cover what the player reads once the server is gone, and whether a server on this machine
 * is started again. Failures are mostly arranged after the launch, because sign-in and the first
 * listing use the same backend.
 */
#include <gmock/gmock.h>

#include <functional>

#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

using platform::Fields;
using platform::Message;
using testing::ElementsAre;
using testing::HasSubstr;
using Start = ScriptedGame::Start;

// Adds three booleans: 3 is a complete lobby and 0 a closed one. A 1 or 2 would mean that a room
// was left behind or is still missing.
int roomsJoined(const ScriptedGame& game) {
    return game.backend.isJoined(RoomType::kLobby) + game.backend.isJoined(RoomType::kMiniGame) +
           game.backend.isJoined(RoomType::kMarketplace);
}

// Finds the row by the lobby's name first, since other rows have a Join button too. Settling lets
// all three answers arrive before the caller counts rooms.
void tapJoin(const ScriptedGame& game, std::string_view lobby) {
    game.tapIn(game.find(lobby), "Join");
    game.settle();
}

// The role, the emoji and the invitation each show up in what is sent: the role in adminAuth, the
// other two as messages ahead of "start".
TEST(LobbyJoin, AsksForThreeRoomsAndAnnouncesThePlayer) {
    ScriptedGame game(Start::kLoggedIn);
    game.backend.player.role = Role::kHelper;
    game.backend.player.emoji = "wink";
    game.launch();
    game.hub.net.invitation_id = "100007";
    tapJoin(game, "dealer");

    // The sign-in check is joins[0], so the lobby's rooms are joins[1] to joins[3]. The lobby room
    // itself is the middle one of the three, at index 2.
    EXPECT_THAT(game.backend.subjects(Ask::kJoin), ElementsAre("checkDB", "dealerMG", "dealer", "dealerMP"));
    EXPECT_EQ(game.backend.joins[1].join_data, Fields{});
    EXPECT_EQ(game.backend.joins[2].join_data, (Fields{{"adminAuth", "loam"}, {"NAME", "Ann"}}));
    EXPECT_EQ(game.backend.joins[3].join_data, (Fields{{"fbname", "Ann"}}));
    EXPECT_THAT(game.takeSent(RoomType::kLobby),
                ElementsAre(Message::of("refreshSmileyCode", "wink"), Message::of("receiveInviteLink", "100007"),
                            Message::of("start"), Message::of("CheckID", "100001", "100001")));
}

// The MP room fails while the answer for the MG room is still held back. When that room is granted
// afterwards, the join has already failed, so the late room has to be closed on arrival; otherwise
// the count would be 1.
TEST(LobbyJoin, AFailedJoinClosesItsSiblingsEvenThoseThatComeLater) {
    ScriptedGame game(Start::kLoggedIn);
    game.launch();
    game.backend.fail(Ask::kJoin, "MP");
    game.backend.hold(Ask::kJoin, "MG");
    tapJoin(game, "dealer");
    game.backend.release(Ask::kJoin, "MG");
    game.advance({});
    EXPECT_EQ(roomsJoined(game), 0);
    EXPECT_EQ(game.dismissAlert(), "");

    game.backend.stopFailing(Ask::kJoin);
    // A different lobby is joined next, which shows that the failed attempt leaves nothing that
    // blocks or closes a later one.
    tapJoin(game, "exchange");
    EXPECT_EQ(roomsJoined(game), 3);
}

// One answer is valid JSON that lacks an id, the other isn't JSON at all; both have to end the
// same way.
TEST(LobbyJoin, AnIdCheckWithoutAnIdEndsOnTheLoginErrorScreen) {
    for (const char* answer : {R"({"name":"Ann"})", "<html>"}) {
        ScriptedGame game(Start::kLoggedIn);
        game.launch();
        // Set after the launch, because sign-in reads its profile from /me as well and would fail
        // first.
        game.backend.setPage("/me", answer);
        tapJoin(game, "dealer");
        EXPECT_EQ(game.dismissAlert(), "ERROR");
        EXPECT_TRUE(game.has("Login error"));
        EXPECT_EQ(roomsJoined(game), 0);
    }
}

// After the loss of the mini-game room the lobby room still delivers a message, and the first
// alert is the one for that message, so the loss itself raised none. Losing the lobby room
// switches the screen and takes the other two rooms down with it.
TEST(LobbyJoin, OnlyTheLossOfTheLobbyRoomCountsAsLost) {
    ScriptedGame game;
    game.backend.dropRoom(RoomType::kMiniGame);
    game.receive(RoomType::kLobby, msg::kRoomClosed);
    EXPECT_EQ(game.dismissAlert(), "Room Closed By Admin/Vip. Please Refresh");
    EXPECT_EQ(roomsJoined(game), 0);

    game.tap("Leave");
    game.settle();
    tapJoin(game, "dealer");
    game.backend.dropRoom(RoomType::kLobby);
    game.advance({});
    EXPECT_EQ(game.hub.screen(), Screen::kLostConnection);
    EXPECT_EQ(roomsJoined(game), 0);
}

// Listed players and the configured offset are added up: 29 + 14 = 43 still rejoins, 30 + 14 = 44
// doesn't. A failed listing counts as no room, although nobody is listed in that case.
TEST(MarketCity, TheWayBackRejoinsALobbyThatHasRoom) {
    const struct {
        int listed;
        bool listing_fails;
        bool rejoins;
    } cases[] = {{29, false, true}, {30, false, false}, {0, true, false}};
    for (const auto& one : cases) {
        ScriptedGame game({}, {.lobby = "dealer", .avatars_shown = true});
        // An empty opener is enough, as the test looks at the connections and not at the market's
        // window.
        game.hub.openers.market_room = [] {};
        // Switches automatic unpacking on, so that the check at the end can tell that the round
        // trip has switched it off.
        game.hub.settings.toggleAutoUnpack();
        game.openMarketCity();
        EXPECT_EQ(roomsJoined(game), 0);

        // Changed once the lobby has been left, so the way back has to read the offset afresh.
        // With the old one, 30 listed players would still leave room.
        game.backend.config.online_users["dealer"] = 14;
        game.backend.rooms[RoomType::kLobby] = {{"dealer", one.listed}};
        if (one.listing_fails) game.backend.fail(Ask::kListRooms);
        game.hub.closeMarketRoom();
        game.settle();

        EXPECT_EQ(roomsJoined(game), one.rejoins ? 3 : 0);
        EXPECT_EQ(game.has("Choose a lobby"), !one.rejoins);
        EXPECT_EQ(game.hub.screen(), Screen::kMain);
        EXPECT_FALSE(game.hub.settings.autoUnpack());
        EXPECT_FALSE(game.hub.settings.avatarsHidden());
    }
}

// The screen is set directly instead of dropping a room, as the subject is what follows the loss:
// two alerts, and a return that still rejoins all three rooms and clears the final screen.
TEST(MarketCity, ItsLossShowsBothAlertsAndStillHasAWayBack) {
    ScriptedGame game;
    game.hub.openers.market_room = [] {};
    game.openMarketCity();
    game.hub.showScreen(Screen::kCityLost);
    EXPECT_EQ(game.dismissAlert(), "Disconnected!");
    EXPECT_EQ(game.dismissAlert(), "Lost Connection!");

    game.hub.closeMarketRoom();
    game.settle();
    EXPECT_FALSE(game.has("Connection lost"));
    EXPECT_EQ(roomsJoined(game), 3);
}

TEST(LobbyLost, LeavesNoWindowWaitingForAnAnswer) {
    // Each entry brings the game to a point where a window has sent a request and waits for the
    // answer, which can't come once the lobby room is gone.
    const std::function<void(ScriptedGame&)> waits[] = {
        [](ScriptedGame& game) {
            game.receive(RoomType::kLobby, "unpack", "blessedchest");
            game.tap("Unpack");
        },
        [](ScriptedGame& game) {
            game.openShop("Coin shop");
            game.tapBeside("Galaxy eyes", "Buy");
        },
        [](ScriptedGame& game) {
            game.openFeature("Storage");
            game.tap("Put in");
        },
    };
    for (const auto& wait : waits) {
        ScriptedGame game;
        wait(game);
        // Without an open window at this point the checks for none at the end would pass without
        // having tested anything.
        ASSERT_FALSE(game.all<Window>().empty());
        game.backend.dropRoom(RoomType::kLobby);
        game.advance({});
        // The call in the condition does the work: it closes one alert per round and returns an
        // empty string when none is left.
        while (!game.dismissAlert().empty()) {
        }
        game.settle();
        EXPECT_THAT(game.all<Window>(), testing::IsEmpty());
        EXPECT_THAT(game.all<Spinner>(), testing::IsEmpty());
        EXPECT_TRUE(game.has("Connection closed"));
    }
}

// A world on this machine reads as stopped when the socket to its server ends without a word, and as hung when the
// server falls silent; a room or a socket that a living server closes, as it does to an expelled player or to the
// oldest connection of one account too many, reads as closed, here and elsewhere. A copy started after that points at
// the dead window.
TEST(FinalScreen, SaysWhatStoppedAndWhichWindowToClose) {
    // kNot leaves the first copy playing, so the second has to point at a running window instead
    // of a dead one.
    enum class Lost { kNot, kRoomClosed, kSocketClosed, kSocketEnded, kSocketSilent };
    // Shared by the two ways in which a server elsewhere goes missing: from here an ended socket
    // and a silent one read alike, and the advice is the same.
    constexpr const char* kLostHere =
        "Check your network, then close the game and start it again. Your items and coins are safe.";
    constexpr const char* kClosed =
        "Play in that window if there is one. If not, close this one and start the game again. Your items and coins "
        "are "
        "safe.";
    const struct {
        bool local_world;
        Lost lost;
        const char* first_says;
        const char* second_says;
    } cases[] = {
        {false, Lost::kSocketEnded, kLostHere,
         "Close the window that says \"Connection lost\" and this one, then start the game again."},
        {false, Lost::kSocketSilent, kLostHere,
         "Close the window that says \"Connection lost\" and this one, then start the game again."},
        {false, Lost::kRoomClosed, kClosed,
         "Close the window that says \"Connection closed\" and this one, then start the game again."},
        {true, Lost::kSocketEnded,
         "Close this window and start the game again: that brings your world back. Your items and coins are safe.",
         "Close the window that says \"Server stopped\" and this one, then start the game again."},
        {true, Lost::kSocketSilent, "The world's server on this machine still runs, but has stopped answering.",
         "Close the window that says \"Server not answering\" and this one, then start the game again."},
        {true, Lost::kRoomClosed, kClosed,
         "Close the window that says \"Connection closed\" and this one, then start the game again."},
        {true, Lost::kSocketClosed, kClosed,
         "Close the window that says \"Connection closed\" and this one, then start the game again."},
        {true, Lost::kNot, "Leave", "Close this window and play in the other one."},
    };
    // The first copy plays in a lobby and loses its connection as the row says. The second then
    // starts on the same device and has to name the title that the first one shows, such as
    // "Server stopped".
    for (const auto& one : cases) {
        Config config = Config::forServer(kTestServerUrl);
        config.local_world = one.local_world;
        ScriptedGame first(Start::kLoggedIn, config);
        first.enterLobby();
        if (one.lost == Lost::kRoomClosed) first.backend.dropRoom(RoomType::kLobby);
        if (one.lost == Lost::kSocketEnded) first.backend.dropSocket();
        if (one.lost == Lost::kSocketClosed) first.backend.dropSocket(platform::Socket::Ending::kClosedByPeer);
        if (one.lost == Lost::kSocketSilent) first.backend.dropSocket(platform::Socket::Ending::kPeerSilent);
        first.advance({});
        EXPECT_TRUE(first.has(one.first_says)) << first.shownText();

        // The second copy gets a backend of its own but shares the device and the clock with the
        // first. Through the device it finds the other copy, and advancing the first game's clock
        // moves both.
        ScriptedBackend untouched(first.clock);
        Stage stage(first.clock, first.device.on(untouched), 2);
        AppRoot second(stage, config);
        second.launch();
        first.advance(5s);
        EXPECT_TRUE(Driver(stage).has(one.second_says)) << Driver(stage).shownText();
    }
}

// With an offset of 4, 39 listed players make 43 and the join goes through, while 40 make 44 and
// even an admin is refused. The full rareonly row expects the refusal for a full room and not one
// about items. Below that limit the room's own rule decides: goldpassonly turns away an admin
// without the item, and viponly turns away a kTrusted2 player who owns a vippass.
TEST(RoomList, RefusesAFullRoomBeforeItAppliesTheAccessRule) {
    const struct {
        std::string lobby;
        const char* page;
        int listed;
        Role role;
        const char* item;
        const char* refusal;
    } cases[] = {
        {"dealer", "Open rooms", 39, Role::kNormal, "cap", ""},
        {"dealer", "Open rooms", 40, Role::kAdmin, "cap", "Room Is Full"},
        {"rareonly", "Item rooms", 0, Role::kNormal, "afro", ""},
        {"rareonly", "Item rooms", 40, Role::kNormal, "cap", "Room Is Full"},
        {"goldpassonly", "Item rooms", 0, Role::kAdmin, "cap", "You Don't Own A goldpass Item"},
        {"trustedonly", "Role rooms", 0, Role::kTrusted2, "cap", ""},
        {"viponly", "Role rooms", 0, Role::kTrusted2, "vippass", "You're Not VIP"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.lobby);
        ScriptedGame game(Start::kLoggedIn);
        game.backend.player.role = one.role;
        game.backend.vault.items = {{one.item, 1}};
        game.backend.config.online_users[one.lobby] = 4;
        game.backend.rooms[RoomType::kLobby] = {{one.lobby, one.listed}};
        game.backend.rooms[RoomType::kCity] = {{one.lobby + "CITY", 3}};
        game.launch();
        game.tap(one.page);
        // MR is the count of the room whose name ends in CITY, here 3. MP adds the offset to the
        // listed players, so 39 becomes "MP: 43/45".
        EXPECT_THAT(game.textIn(game.find(one.lobby)),
                    HasSubstr(platform::concat("MR: 3/45 MP: ", one.listed + 4, "/45")));

        tapJoin(game, one.lobby);
        EXPECT_EQ(game.dismissAlert(), one.refusal);
        // An empty refusal means that the join went through, with no alert and all three rooms
        // joined.
        EXPECT_EQ(roomsJoined(game), *one.refusal ? 0 : 3);
    }
}

// The server goes while the room list shows, and Join or the refresh button finds it gone. On this machine the list
// starts it again, as sign-in does, and goes on; otherwise the final screen says what became of it, within 20 s.
TEST(RoomList, StartsALostServerOfThisMachineAgainOrEndsOnTheFinalScreen) {
    // The kind matters, not just the text: kUnreachable tells the game that the server is gone, as
    // opposed to a server that answers with a refusal.
    const platform::Error gone{"The server can't be reached.", platform::Error::Kind::kUnreachable};
    enum class Server { kElsewhere, kHereAndStarts, kHereAndWontStart, kHereAndHung };
    const struct {
        Server world;
        bool silent;  // It holds the requests unanswered.
        const char* tapped;
        const char* says;  // Nothing: the rows, with their Join buttons, or the lobby that was joined.
    } cases[] = {
        {Server::kElsewhere, false, "refresh rooms", "Connection lost"},
        {Server::kElsewhere, true, "Join", "Connection lost"},
        {Server::kHereAndStarts, false, "refresh rooms", nullptr},
        {Server::kHereAndStarts, false, "Join", nullptr},  // And goes on into the lobby.
        {Server::kHereAndWontStart, false, "Join", "Server stopped"},
        {Server::kHereAndHung, true, "refresh rooms", "Server not answering"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(platform::concat(static_cast<int>(one.world), ' ', one.silent, ' ', one.tapped));
        Config config = Config::forServer(kTestServerUrl);
        config.local_world = one.world != Server::kElsewhere;
        ScriptedGame game(Start::kLoggedIn, config);
        int starts = 0;
        // Takes the place of the code that starts the server. It counts its calls and answers as
        // the row's server would: with success, with a plain error, or with one of kind
        // kUnreachable.
        game.hub.hooks.start_world = [&](const platform::Owner& owner, platform::Reply<std::monostate> reply) {
            ++starts;
            platform::Result<std::monostate> started = std::monostate{};
            // The failures are lifted before the reply goes out, so the request that the game
            // repeats on success finds a working server.
            if (one.world == Server::kHereAndStarts) {
                game.backend.stopFailing(Ask::kListRooms);
                game.backend.stopFailing(Ask::kJoin);
                game.backend.release(Ask::kListRooms);
            }
            if (one.world == Server::kHereAndWontStart) started = platform::Error{"the world's server ended"};
            // The kind alone separates this from the case above: an unreachable server that was to
            // be started reads as not answering, a plain error as stopped.
            if (one.world == Server::kHereAndHung) {
                started = platform::Error{"the world's server doesn't answer", platform::Error::Kind::kUnreachable};
            }
            // Posted to the clock instead of called here, so the game gets its answer after the
            // hook has returned, as it would from a real start.
            game.clock.post(owner, [reply, started] { reply(started); });
        };
        // Launched while the server still answers, since the rows and their Join buttons have to
        // be on screen before it goes.
        game.launch();
        ASSERT_TRUE(game.has("Join"));

        // Listing and joining are both cut off, so neither button can succeed through the request
        // that the other one uses.
        for (const Ask ask : {Ask::kListRooms, Ask::kJoin}) {
            // A held request gets no answer at all, so the game has to give up by its own time
            // limit; a failed one reports the loss at once.
            if (one.silent) game.backend.hold(ask);
            if (!one.silent) game.backend.fail(ask, "", gone);
        }
        if (one.tapped == std::string_view("Join")) {
            tapJoin(game, "dealer");
        } else {
            game.tap(one.tapped);
        }
        game.advance(20s);
        game.settle();

        // A server elsewhere can't be started from here. One on this machine is started a single
        // time, even when that fails.
        EXPECT_EQ(starts, one.world == Server::kElsewhere ? 0 : 1);
        if (one.says) {
            EXPECT_EQ(game.hub.screen(), Screen::kLostConnection);
            EXPECT_TRUE(game.has(one.says)) << game.shownText();
        } else if (one.tapped == std::string_view("Join")) {
            EXPECT_EQ(game.hub.screen(), Screen::kMain);
            EXPECT_TRUE(game.hub.net.lobby_connection.connected());
            EXPECT_EQ(game.hub.net.room_joined, "dealer");
        } else {
            EXPECT_EQ(game.hub.screen(), Screen::kMain);
            EXPECT_TRUE(game.has("Join")) << game.shownText();
        }
    }
}

// A failed listing leaves the list without rows to join, and the refresh button brings them back.
TEST(RoomList, WaitsAfterAFailedListingUntilItIsRefreshed) {
    ScriptedGame game(Start::kLoggedIn);
    // With no offsets left, the refreshed row shows 0/45 for both counts.
    game.backend.config.online_users.clear();
    game.backend.fail(Ask::kListRooms, "Lobby");
    game.launch();
    EXPECT_FALSE(game.has("Join"));

    game.backend.stopFailing(Ask::kListRooms);
    game.tap("refresh rooms");
    EXPECT_THAT(game.textIn(game.find("dealer")), HasSubstr("MR: 0/45 MP: 0/45"));
    tapJoin(game, "dealer");
    // The lobby's own request is the third, after the sign-in check and the MG room. The role is
    // left at its default here, so adminAuth differs from what the helper in the first test sends.
    EXPECT_EQ(game.backend.joins.at(2).join_data.at("adminAuth"), platform::toValue("crane"));
}

}  // namespace
}  // namespace quorvale::test

/*
 * Pours thousands of messages, or a few huge ones, into a ScriptedGame and checks that the
 * windows, rows, lines and picture requests they cause stay under a limit. Each test also checks
 * that the game still works at that limit: the newest alert or chat line is there, a late player
 * gets a row, and the player's own avatar appears. Some limits are exact and others are loose
 * upper bounds, so a change to a cap may break one test and pass another.
 */
#include <gmock/gmock.h>

#include "common/messages/lobby.h"
#include "common/widgets/touch_scroll_panel.h"
#include "lobby/chat_panel.h"
#include "lobby/lobby_avatar.h"
#include "lobby/lobby_avatars.h"
#include "lobby/lobby_side_panel.h"
#include "lobby/love_popup.h"
#include "lobby/online_players_list.h"
#include "shell/alert_box.h"
#include "support/scripted_game.h"
#include "trade/trade_log_row.h"

// A server may be anyone's. Whatever it sends, and however much, the game shows a bounded part of it.
namespace quorvale::test {
namespace {

using platform::concat;
using testing::SizeIs;
using enum RoomType;

// Counts page requests by the path of their address, so other requests the game makes are left
// out. The list is never cleared here, which makes the count a running total.
std::size_t picturesAsked(const ScriptedGame& game) {
    return std::ranges::count_if(game.backend.requests, [](const auto& request) {
        return request.kind == Ask::kPage && request.subject.starts_with("/flood/");
    });
}

TEST(Flood, KeepsTheNewestAlertsOpenAndTheirTextShort) {
    ScriptedGame game;
    for (int i = 0; i < 2'000; ++i) game.receive(kMiniGame, msg::kAlert, concat("Alert ", i));
    // Of alerts 0 to 1999 the last 20 stay open, and dismissing starts from the newest.
    EXPECT_THAT(game.all<AlertBox>(), SizeIs(20));
    EXPECT_EQ(game.dismissAlert(), "Alert 1999");
    EXPECT_EQ(game.dismissAlert(), "Alert 1998");

    for (int i = 0; i < 2'000; ++i) game.receive(kLobby, msg::kLoveGiven);
    EXPECT_THAT(game.all<LovePopup>(), SizeIs(Windows::kMostOfAKind)) << "nor of any other kind of window";

    game.receive(kMiniGame, msg::kAlert, std::string(500'000, 'w'));
    const std::string shown = game.dismissAlert();
    EXPECT_TRUE(shown.starts_with("wwww") && shown.ends_with("…"));
    // The size is in bytes, so the ellipsis alone takes three of them.
    EXPECT_LT(shown.size(), 20'000u);
}

TEST(Flood, ListsNoMorePlayersThanALobbyHolds) {
    ScriptedGame game;
    game.openSidePanel();
    // The name is the second field between semicolons, as the row "Late" below confirms.
    for (int i = 0; i < 5'000; ++i) game.receive(kLobby, "pjoin", std::to_string(i), concat(i, ";Player ", i, ";1;"));
    EXPECT_THAT(game.all<OnlinePlayerRow>(), SizeIs(kLobbyLimit));
    game.receive(kLobby, "pleft", "3");
    // Someone who joins after a departure gets the last row, and the total is back at the limit,
    // not above it.
    game.receive(kLobby, "pjoin", "9000", "9000;Late;1;");
    EXPECT_THAT(game.all<OnlinePlayerRow>(), SizeIs(kLobbyLimit));
    EXPECT_EQ(game.all<OnlinePlayerRow>().back()->nameText().text(), "Late");
}

TEST(Flood, ShowsNoMoreAvatarsThanALobbyHolds) {
    ScriptedGame game({}, {.avatars_shown = true});
    const std::string outfit = OutfitString{"Walker", {}}.format();
    const auto join = [&](const PlayerId& player) {
        game.receive(kMiniGame, msg::kAvatarJoined, player, outfit, "300", "350", "");
    };
    for (int i = 0; i < 5'000; ++i) join(concat(200'000 + i));
    EXPECT_LE(game.all<LobbyAvatar>().size(), static_cast<std::size_t>(kLobbyLimit));
    // The player's own avatar arrives when 5,000 others have already joined, so the limit must not
    // simply turn away whoever comes late.
    join(game.hub.identity.player_id);
    EXPECT_TRUE(game.hub.feature<LobbyAvatars>().find(game.hub.identity.player_id))
        << "a full lobby still has the player";
    EXPECT_LE(game.all<LobbyAvatar>().size(), static_cast<std::size_t>(kLobbyLimit));
}

TEST(Flood, ListsTheLatestHundredTradesOfAReply) {
    ScriptedGame game;
    game.openFeature("Trade log");
    std::string log;
    // Entries are separated by semicolons, with none before the first. The number that opens each
    // entry reappears in its row, which tells the test which entries were kept: rows 0 to 99 show
    // entries 0 to 99, the start of the reply.
    for (int i = 0; i < 80'000; ++i) log += concat(i == 0 ? "" : ";", i, " Get: afro:2 Give: claws to: Bo");
    game.receive(kLobby, "upd_log", log, "");
    std::vector<TradeLogRow*> rows = game.all<TradeLogRow>();
    ASSERT_THAT(rows, SizeIs(100));
    EXPECT_TRUE(game.textIn(*rows[0]).starts_with("Got: 0\n"));
    // A row gets its text when it scrolls into view. The same row pointer is read again after the
    // drags, so scrolling must fill the existing rows and not replace them.
    EXPECT_EQ(game.textIn(*rows[99]), "") << "a row out of view costs little";
    const Node& list = game.top<TouchScrollPanel>();
    // Each drag moves 280 units up the list, and thirty of them are enough to bring the last row
    // into view.
    for (int i = 0; i < 30; ++i) game.drag(list.toScene({250, 290}), list.toScene({250, 10}));
    game.settle();
    EXPECT_TRUE(game.textIn(*rows[99]).starts_with("Got: 99\n"));

    // Twenty more replies of 100 rows would make 2,100 rows in all, but the log as a whole stops
    // at 500.
    for (int i = 0; i < 20; ++i) game.receive(kLobby, "upd_log", log, "");
    EXPECT_THAT(game.all<TradeLogRow>(), SizeIs(500));
    // Over a million empty entries must leave the trade log still on screen.
    game.receive(kLobby, "upd_log", std::string(1 << 20, ';'), "");
    EXPECT_TRUE(game.has("TRADELOG"));
}

TEST(Flood, KeepsTheChatsNewestLines) {
    ScriptedGame game;
    game.openSidePanel();
    TextField& chat = game.hub.feature<LobbySidePanel>().chatPanel().text();
    for (int i = 0; i < 5'000; ++i) game.receive(kLobby, "chatMsg", concat("<p>Line ", i, "</p>"));
    // Both the lines and the markup behind them are bounded, so old lines have to leave the
    // field's HTML too, not just scroll out of sight.
    EXPECT_LT(chat.lineCount(), 500);
    EXPECT_LT(chat.html().size(), 10'000u);
    EXPECT_TRUE(chat.text().ends_with("Line 4999"));
    EXPECT_TRUE(game.sees("Line 4999"));
    EXPECT_FALSE(chat.text().starts_with("Line 0\n"));

    // One line of about ten million characters is cut short as well. The bound is wider than the
    // one above because a single line may be long.
    game.receive(kLobby, "chatMsg", std::string(10 << 20, 'w'));
    EXPECT_LT(chat.html().size(), 200'000u);
    game.receive(kLobby, "chatMsg", "<p>After</p>");
    // The cut line ends in an ellipsis and the next message still starts on a line of its own.
    EXPECT_TRUE(chat.text().ends_with("…\nAfter"));
}

TEST(Flood, FetchesAFewOfThePicturesThatTextsNameEachMinute) {
    ScriptedGame game;
    game.openSidePanel();
    // Each picture is named twice, in an alert and in the chat, so 400 addresses are mentioned 800
    // times.
    for (int i = 0; i < 400; ++i) {
        const std::string picture = concat("<img src='http://pictures.example/flood/", i, ".png'>");
        game.receive(kMiniGame, msg::kAlert, picture);
        game.receive(kLobby, "chatMsg", "<p>" + picture + "</p>");
    }
    game.advance({});
    const std::size_t at_once = picturesAsked(game);
    EXPECT_GT(at_once, 0u);
    // Alerts and chat draw on one shared allowance, since the count covers both.
    EXPECT_LE(at_once, platform::PictureTurns::kMostAtOnce);

    game.advance(60s);
    // The "a" in these names makes them new addresses, so pictures already asked for cannot stand
    // in for them.
    for (int i = 0; i < 400; ++i)
        game.receive(kLobby, "chatMsg", concat("<p><img src='http://pictures.example/flood/a", i, "'>"));
    game.advance({});
    EXPECT_GT(picturesAsked(game), at_once);
    // The count includes the first batch, so a minute later there is room for at most one more
    // allowance on top of it.
    EXPECT_LE(picturesAsked(game), at_once + platform::PictureTurns::kMostAtOnce);
}

}  // namespace
}  // namespace quorvale::test

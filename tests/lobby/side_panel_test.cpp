/*
 * Drives the lobby's side panel, its pop-ups and the shared video through one client, with the
 * server's messages written by hand. Joins, departures and refreshed lists build the rows of
 * players, while chat, trade state and avatars depend on whether the panel is open. The video
 * tests follow a web view that lies over the game's own drawing, so it has to be hidden while an
 * alert or a question is up. Time passes only when a test advances or settles the game.
 */
#include <gmock/gmock.h>

#include "lobby/chat_panel.h"
#include "lobby/lobby_side_panel.h"
#include "lobby/love_popup.h"
#include "lobby/online_players_list.h"
#include "lobby/staff_tools_window.h"
#include "lobby/video_player.h"
#include "shell/alert_box.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

using platform::concat;
using platform::Message;
using testing::ElementsAre;
using enum RoomType;

// Writes each row as "name@y", so one comparison covers order, names and gaps.
std::vector<std::string> rowsOf(const Game& game) {
    std::vector<std::string> rows;
    for (const auto* row : game.all<OnlinePlayerRow>()) rows.push_back(concat(row->nameText().text(), '@', row->y()));
    return rows;
}

TEST(SidePanel, ListsEachPlayerOnceAndClosesUp) {
    ScriptedGame game;
    std::vector<std::string> asked;
    // Both openers write to one list, which records their calls in order.
    game.hub.openers.achievement = game.hub.openers.player_card = [&](const std::string& id) { asked.push_back(id); };
    game.openSidePanel();
    game.receive(kLobby, "pjoin", "1", "1;<font color='#FF0000'>Bea</font>;128;gojoskin");
    // A second join with the same id must add no row and leave the name as it was.
    game.receive(kLobby, "pjoin", "1", "1;Again;128;");
    game.receive(kLobby, "pjoin", "2", "2;Cal");
    game.receive(kLobby, "pjoin", "3", "9;Dee;5;nonsense");
    // Cal stood between the two others, so Dee has to move up to 25. The id 8 was never listed and
    // changes nothing.
    game.receive(kLobby, "pleft", "2");
    game.receive(kLobby, "pleft", "8");
    game.receive(kLobby, "ri", "<Bea>", 2);
    EXPECT_THAT(rowsOf(game), ElementsAre("Bea@0", "Dee@25"));
    EXPECT_TRUE(game.has("crown") && game.has("Room King: <Bea>") && game.has("ONLINE USERS: 2"));
    game.tap("Dee");
    // The id 3 is the message's first argument, not the 9 inside the row's text.
    EXPECT_THAT(asked, ElementsAre("heytrusted", "3"));

    // These rows come in groups of three values and form a list of their own, which starts at 0
    // again and leaves the joined players alone.
    game.receive(kLobby, "refreshplist", "4;Eve", 1, "", "5;Fay", 2, "blue");
    EXPECT_THAT(rowsOf(game), ElementsAre("Bea@0", "Dee@25", "Eve@0", "Fay@27"));
    // A new list replaces Eve and Fay, and the incomplete group at its end is skipped.
    game.receive(kLobby, "refreshplist", "6;Gus", 1, "", "cut short");
    EXPECT_THAT(rowsOf(game), ElementsAre("Bea@0", "Dee@25", "Gus@0"));

    game.tap("Clean");
    EXPECT_EQ(game.all<OnlinePlayerRow>()[0]->nameText().html(), "Bea");
    EXPECT_TRUE(game.sees(">> Chat Cleared By: Ann"));
}

TEST(SidePanel, ARowShowsOneSmileyAtATime) {
    ScriptedGame game;
    game.openSidePanel();
    game.receive(kLobby, "pjoin", "1", "1;Bea;1;");
    // Looks 1.7 seconds after each message. The second one does not push out the grin, which is
    // still there 3.4 seconds after the start; the sad face shows at 5.1 and is gone by 7.5.
    const auto pop = [&](const char* type) {
        game.receive(kLobby, "Smiley", "1", type);
        game.advance(1700ms);
        return dynamic_cast<Sprite&>(game.find("smiley")).art().name;
    };
    EXPECT_EQ(pop(":D"), "smileys/grin");
    EXPECT_EQ(pop(":("), "smileys/grin");
    EXPECT_EQ(pop(":("), "smileys/sad");
    game.advance(2400ms);
    EXPECT_FALSE(game.has("smiley"));
}

TEST(SidePanel, GrowsItsChatAndStaysOpenDuringATrade) {
    ScriptedGame game({}, {.avatars_shown = true});
    game.openSidePanel();
    auto& panel = game.hub.feature<LobbySidePanel>();
    // Opening the panel hides the avatars although the settings show them, and closing it brings
    // them back.
    EXPECT_TRUE(game.hub.settings.avatarsHidden());
    // The first double tap gives the chat the place of the offers, and the second gives it back.
    for (const bool offers_shown : {false, true}) {
        game.doubleTap(panel.chatPanel());
        game.settle();
        EXPECT_EQ(panel.offersPlace().shown(), offers_shown);
    }

    // A hidden offer button marks a trade in progress, which keeps Back from closing the panel
    // until "disconnectall" ends it.
    panel.offerButton().hide();
    game.tap("Back");
    EXPECT_EQ(game.dismissAlert(), "Close the trade first!");
    EXPECT_TRUE(panel.isOpen());
    game.receive(kLobby, "disconnectall");
    game.dismissAlert();
    game.tap("Back");
    EXPECT_FALSE(panel.isOpen());
    EXPECT_FALSE(game.hub.settings.avatarsHidden());
}

TEST(LobbyPopUps, OpenOnTheServersWordAndCanAllBeClosed) {
    ScriptedGame game;
    game.receive(kLobby, "OpenTools");
    game.receive(kLobby, "OpenTools");
    game.tap("Show banner");
    game.tap("banner");
    game.tap("close");
    EXPECT_FALSE(game.has("banner"));
    // Two messages to open the tools must leave one window.
    EXPECT_EQ(game.all<StaffToolsWindow>().size(), 1);

    game.receive(kLobby, "love1gived");
    game.settle();
    game.tapIn(game.top<LovePopup>(), "close");
    game.settle();
    EXPECT_TRUE(game.all<LovePopup>().empty());
}

TEST(SharedVideo, PlaysOnlyWhatTheServerSendsAndSilencesTheMusic) {
    ScriptedGame game({.role = Role::kTrusted});
    const FakeDesktop& desktop = game.device.desktop;
    game.openSidePanel();
    game.hub.openers.share_video_link("https://youtu.be/a&b");
    game.advance(0s);
    EXPECT_THAT(game.takeSent(kLobby), ElementsAre(Message::of("VideoShared", "https://youtu.be/a&b")));
    EXPECT_TRUE(game.sees(">Trying to play the video"));
    // Sharing just sends the link; even the sender's own player waits for the server to send it
    // back.
    EXPECT_EQ(desktop.webView(), nullptr);

    game.receive(kLobby, "playmusic", "http://127.0.0.1/tune.ogg");
    EXPECT_EQ(game.device.audio.music, (FakeAudio::Music{"http://127.0.0.1/tune.ogg", 1}));
    game.receive(kLobby, "VideoShared", "https://youtu.be/a&b");
    ASSERT_NE(desktop.webView(), nullptr);
    // The link is percent-encoded, so its & becomes %26 and stays inside the url parameter.
    EXPECT_THAT(desktop.webView()->url, testing::EndsWith("/embed.php?url=https%3A%2F%2Fyoutu.be%2Fa%26b"));
    EXPECT_FALSE(game.device.audio.music);
    desktop.webView()->loaded();
    game.tap("Close video");
    EXPECT_EQ(desktop.webView(), nullptr);
}

TEST(SharedVideo, CanBeClosedOverAWindowEvenIfItsPageNeverLoads) {
    ScriptedGame game;
    game.receive(kLobby, "VideoShared", "https://youtu.be/a");
    game.receive(kLobby, "Alert", "Look");
    // The page is not reported as loaded in this test, and an alert is open as well, yet the close
    // button must be within reach after three seconds.
    game.advance(3s);
    game.tap("Close video");
    EXPECT_EQ(game.device.desktop.webView(), nullptr);
}

TEST(SharedVideo, StepsAsideForAnAlertAndComesBackAfterIt) {
    ScriptedGame game;
    const FakeDesktop& desktop = game.device.desktop;
    game.receive(kLobby, "VideoShared", "https://youtu.be/a");
    desktop.webView()->loaded();
    game.receive(kLobby, "Alert", "Look");
    game.receive(kLobby, "Alert", "Look again");
    game.settle();
    // The web view would hide the alerts, which lie where it stands.
    ASSERT_NE(desktop.webView(), nullptr);
    EXPECT_FALSE(desktop.webView()->visible);
    const AlertBox& alert = game.top<AlertBox>();
    const Rect shared = alert.sceneBounds().intersected(desktop.webView()->viewport);
    // Without an overlap the hit tests at this point would prove nothing.
    ASSERT_FALSE(shared.empty());
    EXPECT_TRUE(game.stage().root().hitTest(shared.centre())->isWithin(alert));

    game.tapIn(game.top<AlertBox>(), "OK");
    // One of the two alerts is still open, so the view stays hidden until the second is answered.
    EXPECT_FALSE(desktop.webView()->visible);
    game.tapIn(game.top<AlertBox>(), "OK");
    EXPECT_TRUE(desktop.webView()->visible);
    EXPECT_TRUE(game.stage().root().hitTest(shared.centre())->isWithin(game.top<VideoPlayer>()));

    // A video that opens under an alert waits for it too.
    game.receive(kLobby, "Alert", "Later");
    game.receive(kLobby, "VideoShared", "https://youtu.be/b");
    EXPECT_FALSE(desktop.webView()->visible);
    game.tap("OK");
    EXPECT_TRUE(desktop.webView()->visible);

    // So does a question.
    game.hub.dialogs.confirm({.text = "Do you want to leave your guild?", .type = "leaveGuild"});
    game.settle();
    EXPECT_FALSE(desktop.webView()->visible);
    // Any answer would close the question, and "no" does so without leaving a guild.
    game.answerNo();
    EXPECT_TRUE(desktop.webView()->visible);
}

}  // namespace
}  // namespace quorvale::test

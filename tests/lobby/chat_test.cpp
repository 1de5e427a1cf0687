/*
 * Types lines into the chat and hands in room messages, then checks what leaves for each room and
 * what the chat field shows. A line can go out as plain chat, become a command's message to one of
 * three rooms, open something through the hub's openers, or be refused with a notice in the chat.
 * Which of these happens depends on the role, on the hold after the last line and on whether a
 * private chat is on.
 */
#include "lobby/chat.h"

#include <gmock/gmock.h>

#include "common/event_code_hash.h"
#include "lobby/chat_input.h"
#include "lobby/chat_panel.h"
#include "lobby/lobby_side_panel.h"
#include "server/own_assets.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RoomType;

struct ChatGame : ScriptedGame {
    explicit ChatGame(Role role = Role::kNormal) : ScriptedGame({.role = role}) {
        openSidePanel();
        // Empties all three rooms of what starting the game has sent, so the tests see just their
        // own messages.
        for (const RoomType room : {kLobby, kMiniGame, kMarketplace}) takeSent(room);
    }

    // Goes through the input field as a player would, so the length limit and the hold apply.
    void say(std::string_view line) const {
        type("chat input", line);
        hitKey(platform::Key::kEnter);
    }
    TextField& chat() const { return hub.feature<LobbySidePanel>().chatPanel().text(); }
};

// A plain chat line as the game sends it, with the scripted player's name and id around the text.
Message lineOf(std::string_view text) {
    return Message::of("chatMsg", "Ann", text, "100001");
}

TEST(Chat, HoldsAPlayerForNinetyFramesButNeverAModerator) {
    ChatGame player;
    player.say("one");
    // Ninety frames at 24 a second make 3750ms. The lock is still there at 3700ms and gone at
    // 3760ms.
    player.advance(3700ms);
    EXPECT_TRUE(player.has("chat lock"));
    player.say("held back");
    // A refused line stays in the field, so Enter alone sends it once the hold is over.
    EXPECT_EQ(player.top<InputField>().text(), "held back");
    EXPECT_THAT(player.takeSent(kLobby), ElementsAre(lineOf("one")));
    player.advance(60ms);
    EXPECT_FALSE(player.has("chat lock"));
    player.hitKey(platform::Key::kEnter);
    EXPECT_EQ(player.top<InputField>().text(), "");
    player.advance(3750ms);
    // A player's line is cut to 100 characters. The moderator below sends all 120, and right after
    // another line.
    player.say(std::string(120, 'x'));
    EXPECT_THAT(player.takeSent(kLobby), ElementsAre(lineOf("held back"), lineOf(std::string(100, 'x'))));

    ChatGame moderator(Role::kVip);
    moderator.say("one");
    moderator.say(std::string(120, 'x'));
    EXPECT_THAT(moderator.takeSent(kLobby), ElementsAre(lineOf("one"), lineOf(std::string(120, 'x'))));
    EXPECT_FALSE(moderator.has("chat lock"));
}

TEST(Chat, RunsEachCommandOnlyForItsRoles) {
    struct Case {
        const char* line;
        std::vector<Message> sent;
        const char* shown = "";
        // The room whose messages are compared. A line that wrongly went out as lobby chat would
        // still be queued and spoil the next lobby case.
        RoomType room = kLobby;
    };
    const Message new_event = Message::of("refresh", "New Event");
    // The answer leaves the game as a hash, and Pear and pear have to give the same one.
    const double pear = eventCodeHash("pear");
    const std::pair<Role, std::vector<Case>> roles[] = {
        {Role::kTrusted,
         {{"/ban 7", {lineOf("/ban 7")}}, {"/event a:cap", {lineOf("/event a:cap")}}, {"/ref", {lineOf("/ref")}}}},
        {Role::kEventer,
         {{"/event Pear:cap&sword:2:a fruit",
           {Message::of("makeEvent", "Ann", pear, false, "a fruit", "cap&sword", "2"), new_event}},
          {"/event pear:cap", {Message::of("makeEvent", "Ann", pear, false, "nothing", "cap", "1"), new_event}},
          {"/event pear", {}, ">>Wrong CMD! Use: /event Answer:ItemCode:Amount:Description<<"},
          {"/mt select:cap:x", {Message::of("mt", "select", "cap")}, "", kMarketplace},
          {"/ref", {}, "", kMiniGame},
          {"/clear", {lineOf("/clear")}}}},
        {Role::kHelper,
         {{"/mt sword", {lineOf("/mt sword")}, ">>Wrong CMD!<<"},
          {"/alert Hi", {Message::of("AlertAdminMsg", "Hi - Ann")}},
          {"/clear", {Message::of("cleardachat", "<font color='#FFFF00'>Ann</font>")}},
          {"/clear now", {lineOf("/clear now")}},
          {"/resetUsers", {Message::of("resetUsers")}, "", kMiniGame},
          {"/ban 7", {Message::of("banthisgay", "7")}},
          {"/unban 7", {Message::of("unbanthisgay", "7")}},
          {"/setskin 7:blue", {Message::of("setskin", "7", "blue")}},
          {"/setskin 7", {}, ">>Wrong CMD!<<"},
          {"/setbadge 7:122", {Message::of("setbadge", "7", 122.0)}},
          {"/setbadge 7", {}, ">>Wrong CMD!<<"},
          {"/setvolume 2", {Message::of("AdminActionMSG", ">>Volume: 2"), Message::of("setvolume", "2")}},
          {"/setvolume 5", {}, ">>Max: 3!<<"},
          {"/setvolume 0.5", {}, ">>Min: 1!<<"},
          {"/setvolume loud", {}, ">>Min: 1!<<"}}},
    };
    for (const auto& [role, cases] : roles) {
        ChatGame game(role);
        // An achievement earned by a command would otherwise add its own report to the lobby
        // messages compared below.
        game.hub.openers.achievement = [](const std::string&) {};
        for (const Case& one : cases) {
            SCOPED_TRACE(one.line);
            // Leaves in the chat just what this command shows.
            game.chat().setHtml("");
            game.say(one.line);
            EXPECT_EQ(game.takeSent(one.room), one.sent);
            EXPECT_EQ(game.chat().text(), one.shown);
            // Longer than the hold of 3750ms, so the next line is not refused for coming too soon.
            game.advance(4s);
        }
    }
}

TEST(Chat, RefusesAnEventDuringAnothersSpecialOne) {
    ChatGame game(Role::kEventer);
    // The special event belongs to another player, so the command is refused with a notice and
    // sends nothing.
    game.backend.event = {.maker_id = "7", .special = true};
    game.refresh();
    game.say("/event pear:cap");
    EXPECT_EQ(game.chat().text(), ">>Sorry A Special Event Is On Now!<<");
    EXPECT_THAT(game.takeSent(kLobby), IsEmpty());
}

TEST(Chat, FollowsLinksAndTheCommandsOfEveryRole) {
    ChatGame game;
    std::vector<std::string> opened;
    game.hub.openers.player_card = [&](const PlayerId& id) { opened.push_back("card " + id); };
    game.hub.openers.guild_card = [&](const std::string& id) { opened.push_back("guild " + id); };
    game.hub.openers.player_search = [&](const std::string& name) { opened.push_back("search " + name); };
    game.hub.openers.trade_log = [&] { opened.emplace_back("log"); };
    // The part before the first # picks the action, and a bare number opens that player's card.
    // Guild without a number opens nothing, which is why one guild appears in the list below.
    for (const std::string link : {"SendChat#hello#x", "Copy#code", "Guild#3", "Guild", "7", "Alert#Look"}) {
        game.receive(kLobby, "chatMsg", "<p><a href='event:" + link + "'>[" + link + "]</a></p>");
        game.settle();
        game.tapLink("[" + link + "]");
    }
    EXPECT_EQ(game.dismissAlert(), "Look");
    // A command may stand anywhere in the line. The words around it are joined, so the search is
    // for hello bob, and the line itself is not sent.
    game.say("hello /search bob");
    game.say("/tradelog");
    EXPECT_THAT(game.takeSent(kLobby), ElementsAre(lineOf("hello")));
    EXPECT_EQ(game.device.desktop.clipboard, "code");
    EXPECT_THAT(opened, ElementsAre("guild 3", "card 7", "search hello bob", "log"));
}

TEST(Chat, KeepsThePublicChatAsideDuringAPrivateOne) {
    ChatGame game;
    game.receive(kLobby, "chatMsg", "<p>before</p>");
    // Marketplace chat outside a private chat is dropped. It must show up neither now nor when the
    // public chat returns.
    game.receive(kMarketplace, "chatMsg", "<p>stray</p>");
    game.receive(kMarketplace, "action", "Private_Service", "4", "Bea");
    game.receive(kLobby, "chatMsg", "<p>meanwhile</p>");
    game.receive(kMarketplace, "chatMsg", "<p>psst</p>");
    game.say("deal?");
    EXPECT_EQ(game.chat().text(), "You are now in a private chat with Bea!\npsst");
    // While the private chat lasts, a typed line goes to the marketplace room alone and carries
    // just the text.
    EXPECT_THAT(game.takeSent(kMarketplace), ElementsAre(Message::of("chatMsg", "deal?")));
    EXPECT_THAT(game.takeSent(kLobby), IsEmpty());
    game.receive(kMarketplace, "action", "tradeClosed");
    // The public text returns together with the line that came in meanwhile, and the private lines
    // are gone.
    EXPECT_EQ(game.chat().text(), "before\nmeanwhile");
    EXPECT_TRUE(game.sees("meanwhile") && !game.sees("psst"));

    // This ending keeps the private text instead.
    game.receive(kMarketplace, "action", "Private_Service", "4", "Bea");
    game.receive(kMarketplace, "StopPrivChat");
    game.receive(kLobby, "chatMsg", "<p>after</p>");
    EXPECT_EQ(game.chat().text(), "You are now in a private chat with Bea!\nafter");
}

TEST(Chat, UnloadsThePictureThatTheServerNames) {
    ChatGame game;
    game.backend.setPage("/a.png", std::string(server::ownAsset("web/portrait_0.png").value()));
    // A point inside the 60 by 60 picture. Its colour is read before the picture arrives, to tell
    // later whether it is there.
    const Point on_picture = game.chat().toScene({20, 20});
    const Color ground = game.stage().colorAt(on_picture);
    game.receive(kLobby, "chatMsg", "<img id='7' src='http://127.0.0.1/a.png' width=60 height=60>");
    // Names a different picture, so the one shown must stay.
    game.receive(kLobby, "delimg", 8);
    game.settle();
    EXPECT_NE(game.stage().colorAt(on_picture), ground);
    // So that it reaches nothing of the player's machine or network.
    EXPECT_THAT(game.backend.named_by_server, testing::ElementsAre("/a.png"));
    game.receive(kLobby, "delimg", 7);
    EXPECT_EQ(game.stage().colorAt(on_picture), ground);
}

TEST(Chat, AppliesStaffNotices) {
    ChatGame game(Role::kEventer);
    // An eventer is not among those who may read this notice, so the open one below stands alone.
    game.receive(kLobby, "AdminChatOnly", "secret");
    game.receive(kLobby, "AdminActionMSG", "open");
    EXPECT_EQ(game.chat().text(), "open");
    // Only the first is within the range. The others must leave the volume at 2 rather than be
    // forced into it.
    for (const char* volume : {"2", "4", "-1", "nan"}) game.receive(kLobby, "setvolume", volume);
    EXPECT_EQ(game.device.audio.volume, 2);
    game.receive(kLobby, "cleardachat", "<b>Bea</b>");
    EXPECT_EQ(game.chat().text(), ">> Chat Cleared By: Bea");
}

TEST(Chat, PassesOnTheMiniGameRoomsNotices) {
    ChatGame game;
    // The change called other is passed on to no one, so these three messages and the refresh
    // after them give three in the marketplace.
    for (const char* change : {"wear", "other", "unwear"}) game.receive(kMiniGame, "refrDB", change);
    game.receive(kMiniGame, "refreshDB");
    game.receive(kMiniGame, "refreshSmiley", "wink");
    game.receive(kMiniGame, "RefreshSkin");
    EXPECT_THAT(game.takeSent(kMarketplace),
                ElementsAre(Message::of("weartskin"), Message::of("unweartskin"), Message::of("refrPDB")));
    EXPECT_THAT(game.takeSent(kLobby), ElementsAre(Message::of("refreshSmileyCode", "wink"), lineOf("/r")));
}

}  // namespace
}  // namespace quorvale::test

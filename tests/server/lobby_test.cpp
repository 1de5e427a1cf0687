/*
 * Plays three bots against a test server and checks what each can do to the others in the lobby
 * and the mini-game. The fixture brings them into the lobby and then empties their inboxes, so a
 * test starts from silence. Tests send raw messages as a client could, forged fields included, and
 * compare them with what the other bots receive. The clock is advanced by hand where a cooldown
 * has to pass.
 */
#include <gmock/gmock.h>

#include "platform/text/html_reader.h"
#include "server/wardrobe.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RoomType;

class LobbyRules : public testing::Test {
protected:
    LobbyRules() {
        for (Bot* bot : {&ann, &bea, &moderator}) bot->enterLobby();
        // A loop of its own: emptying each inbox right after its bot enters would leave Ann with
        // whatever the later arrivals send her.
        for (Bot* bot : {&ann, &bea, &moderator}) bot->received.clear();
    }

    static void say(Bot& bot, const std::string& line) { bot.send(kLobby, "chatMsg", "Forged", line, "1"); }
    static std::vector<std::string> linesOf(const Bot& bot, std::string_view type = "chatMsg") {
        std::vector<std::string> lines;
        for (const Message& line : bot.received.ofType(type)) {
            lines.push_back(platform::plainTextOf(std::get<std::string>(line.args[0])));
        }
        return lines;
    }

    TestServer server;
    Bot ann{server, {.name = "Ann", .items = {{"blue", 1}}}};
    Bot bea{server, {.name = "Bea"}};
    Bot moderator{server, {.name = "Max", .role = Role::kHelper}};
};

TEST_F(LobbyRules, ChatIsUnderTheRealNameBoundedAndCooled) {
    // Shows no line and starts no cooldown, as the next line gets through at once.
    say(ann, "/r");
    // The line break comes out as a blank, so the text can't start a line that seems to be Max's.
    // The rest is cut to 100 characters: "a Max: " has 7, and 93 of the 200 x's follow.
    say(ann, "a\nMax: " + std::string(200, 'x'));
    say(ann, "too soon");
    server.clock().advance(3500ms);
    say(ann, ":*");
    say(moderator, "/tools");
    say(moderator, "one");
    say(moderator, "two");
    say(bea, "/tools");
    EXPECT_THAT(linesOf(bea),
                ElementsAre("Ann: a Max: " + std::string(93, 'x'), "Ann: :*", "Max: one", "Max: two", "Bea: /tools"));
    EXPECT_THAT(bea.received.ofType("Smiley"), ElementsAre(Message::of("Smiley", ann.id(), ":*")));
    EXPECT_TRUE(moderator.received.has("OpenTools"));
    EXPECT_FALSE(bea.received.has("OpenTools"));
}

TEST_F(LobbyRules, StaffMessagesNeedTheRole) {
    // Each row ends with the type that reaches the moderator once the command works. Order counts:
    // skin and badge are set while Bea is present, then the ban puts her out and the last row
    // lifts it.
    const std::tuple<RoomType, Message, const char*> commands[] = {
        {kLobby, Message::of("AlertAdminMsg", "x"), "AlertAdminMsg"},
        {kLobby, Message::of("AdminActionMSG", "x"), "AdminActionMSG"},
        {kLobby, Message::of("AdminChatOnly", "x"), "AdminChatOnly"},
        {kLobby, Message::of("cleardachat", "x"), "cleardachat"},
        {kLobby, Message::of("setvolume", "2"), "setvolume"},
        {kLobby, Message::of("setskin", bea.id(), "blue"), "pjoin"},
        {kLobby, Message::of("setbadge", bea.id(), 122.0), "ri"},
        {kMiniGame, Message::of("Refresh", bea.id(), "Mine", 90.0, 350.0), "MiniGamePJ"},
        {kMiniGame, Message::of("resetUsers"), "MiniGamePJ"},
        {kLobby, Message::of("banthisgay", bea.id()), "pleft"},
        {kLobby, Message::of("unbanthisgay", bea.id()), "AdminActionMSG"},
    };
    for (const auto& [room, command, effect] : commands) {
        SCOPED_TRACE(command.type);
        // Read before Ann tries, because in the last row it is true and her attempt to lift the
        // ban must leave it so.
        const bool banned = bea.record().isBanned();
        moderator.received.clear();
        ann.send(room, command);
        EXPECT_TRUE(moderator.received.all().empty());
        EXPECT_EQ(bea.record().isBanned(), banned);
        moderator.send(room, command);
        EXPECT_TRUE(moderator.received.has(effect));
        EXPECT_EQ(bea.record().isBanned(), command.type == "banthisgay");
    }
    EXPECT_FALSE(ann.received.has("AdminChatOnly"));
    EXPECT_EQ(ann.received.last("pjoin"), Message::of("pjoin", bea.id(), bea.id() + ";Bea;122;blue"));
    EXPECT_FALSE(bea.isIn(kLobby) || bea.isIn(kMiniGame));
}

TEST_F(LobbyRules, AModeratorsMistakesAreRefusedAndTheirEventLinksLost) {
    moderator.send(kLobby, "banthisgay", "nobody");
    moderator.send(kLobby, "banthisgay", moderator.id());
    moderator.send(kLobby, "setskin", bea.id(), "cap");
    moderator.send(kLobby, "setskin", bea.id(), "quorvaleteam");
    moderator.send(kLobby, "setbadge", bea.id(), 1e12);
    moderator.send(kLobby, "setvolume", "9");
    // Six mistakes bring five alerts, so one of them is dropped without a word.
    EXPECT_EQ(moderator.received.ofType("Alert").size(), 5);
    EXPECT_TRUE(bea.received.all().empty());

    // The first link hides its scheme behind a character reference, a slash for the blank and no
    // quotes. It is still found, and renaming its tag makes it no link; the web link passes
    // untouched.
    moderator.send(kLobby, "AlertAdminMsg", "<A/href=&#101;vent:SendChat#x>a</a><a href='https://x.test'>b</a>");
    EXPECT_EQ(bea.received.last("AlertAdminMsg"),
              Message::of("AlertAdminMsg", "<noA/href=&#101;vent:SendChat#x>a</a><a href='https://x.test'>b</a>"));
}

TEST_F(LobbyRules, MovesGoToTheOthersUnderTheRealId) {
    ann.send(kMiniGame, "Move", bea.id(), "Right", 120.5, 350.0);
    // The million arrives as 600 and the argument after it is dropped. The three moves that
    // follow, a Jump without its number, an unknown step and a place that is no number, reach
    // nobody.
    ann.send(kMiniGame, "Move", bea.id(), "Jump", 120.5, 350.0, 1'000'000, 1);
    ann.send(kMiniGame, "Move", bea.id(), "Jump", 120.5, 350.0);
    ann.send(kMiniGame, "Move", bea.id(), "Dance", 120.5, 350.0);
    ann.send(kMiniGame, "Move", bea.id(), "Left", "NaN", 350.0);
    EXPECT_THAT(bea.received.in(kMiniGame), ElementsAre(Message::of("Move", ann.id(), "Right", "120.5", "350"),
                                                        Message::of("Move", ann.id(), "Jump", "120.5", "350", 600.0)));
    EXPECT_THAT(ann.received.in(kMiniGame), IsEmpty());
}

TEST_F(LobbyRules, OnlyLinksOfTheVideoHostAreShared) {
    // The first two only contain the host's name, as the start of another host or within a path.
    // Being refused, they start no cooldown, so the third passes and then holds back the fourth.
    for (const char* link : {"https://youtu.be.x.test/a", "https://x.test/https://youtu.be/a", "https://youtu.be/a",
                             "https://youtu.be/too-soon"}) {
        ann.send(kLobby, "VideoShared", link);
    }
    EXPECT_THAT(linesOf(bea, "VideoShared"), ElementsAre("https://youtu.be/a"));
}

TEST_F(LobbyRules, ASkinThatLeavesTheVaultLeavesTheRow) {
    using server::Account;
    server.transact([&] { server.realm().rule<server::Wardrobe>().put(ann.id(), Slot::kSkin, "blue"); });
    // Ann has one "blue", so moving one leaves her none, and her row must be sent again with the
    // skin empty.
    server.transact(
        [&] { server.realm().ledger.move(Account::of(ann.id()), Account::of(bea.id()), ItemCode("blue"), 1); });
    server.clock().advance(0s);
    EXPECT_THAT(bea.received.ofType("pjoin"), ElementsAre(Message::of("pjoin", ann.id(), ann.id() + ";Ann;1;blue"),
                                                          Message::of("pjoin", ann.id(), ann.id() + ";Ann;1;")));
}

}  // namespace
}  // namespace quorvale::test

/*
 * Feeds server messages and taps into a ScriptedGame, moves its clock by hand, and then checks
 * which windows are open and what went out to the lobby. Time matters throughout: a celebration
 * ends by itself, and an answer leaves some time after its tap. The later tests cover what a
 * closing window and an asker's waiting overlay still block.
 */
#include <gmock/gmock.h>

#include "shell/celebration.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Dialogs, AlertsStackAndOneCelebrationPlaysAtATime) {
    ScriptedGame game;
    game.hub.callTask(game.hub.net.second_client, "any", {}, false);
    game.advance({});
    game.receive(RoomType::kLobby, msg::kCongratz, "<b>One</b>");
    game.receive(RoomType::kTask, msg::kCongratz, "Two");
    game.receive(RoomType::kMiniGame, msg::kAlert, "Three");
    game.receive(RoomType::kTask, msg::kBanned, "Bea", "spam");
    game.receive(RoomType::kTask, msg::kUnbanned, "Bea");

    // The newest alert is on top, so they come off in reverse order of arrival, with the markup of
    // "One" gone. The final empty string shows that none is left.
    for (const char* text : {"Done. Ubanned: Bea", "Done. Banned: Bea For spam", "Three", "Two", "One", ""}) {
        EXPECT_EQ(game.dismissAlert(), text);
    }
    game.advance(2500ms);
    EXPECT_THAT(game.all<Celebration>(), SizeIs(1));
    game.advance(200ms);
    EXPECT_THAT(game.all<Celebration>(), IsEmpty());
}

TEST(Dialogs, AQuestionSendsItsLastAnswerOnceASecondAfterTheTap) {
    ScriptedGame game;
    const platform::Connection& lobby = game.hub.net.lobby_connection;
    game.hub.dialogs.confirm({"Store it?", "TI", "cap:1", lobby});
    game.tap("Yes");
    game.advance(100ms);
    // The second tap replaces the answer and restarts the second: counted from "Yes", the message
    // would leave 900 ms into the wait below.
    game.tap("No");
    // Asked while an answer is still pending, this question is lost: no "poll" is among the
    // messages sent.
    game.hub.dialogs.confirm({"Dropped", "poll", 1, lobby});
    game.advance(999ms);
    EXPECT_THAT(game.takeSent(RoomType::kLobby), IsEmpty());
    game.advance(1ms);
    EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(Message::of("TI", "no", "cap:1")));

    // With no argument of its own the question sends just the answer, and its angle brackets are
    // shown as plain text.
    game.hub.dialogs.confirm({"Rank <up>?", "RankUp", std::nullopt, lobby});
    EXPECT_EQ(game.answerYes(), "Rank <up>?");
    EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(Message::of("RankUp", "yes")));
}

TEST(Dialogs, AWindowThatFadesAwayNoLongerHoldsTheScreen) {
    struct Fading : Window {
        using Window::Window;
        // Shrinking leaves the window findable for a while after the tap, which is the state
        // checked below.
        void close() override { shrinkAway(); }
    };
    ScriptedGame game;
    game.hub.windows.open<Fading>(WindowLayout{"Fading", {200, 200}});
    EXPECT_TRUE(game.hub.windows.coverScreen());
    game.tap("close");
    EXPECT_TRUE(game.hub.windows.find<Fading>());
    EXPECT_FALSE(game.hub.windows.coverScreen());
}

TEST(Dialogs, TheAskerWaitsOnlyForAYesThatWentOut) {
    ScriptedGame game;
    WaitingOverlay& waiting = game.hub.windows.open<Window>(WindowLayout{"Storage", {200, 200}}).waiting();
    const Question question{"Store it?", "TI", std::nullopt, game.hub.net.lobby_connection, waiting};
    game.hub.dialogs.confirm(question);
    game.answerNo();
    EXPECT_FALSE(waiting.visible());

    game.hub.dialogs.confirm(question);
    game.answerYes();
    EXPECT_TRUE(waiting.visible());

    // The overlay is still showing from the previous yes, so a yes that cannot be sent must also
    // leave it hidden.
    question.connection.disconnect();
    game.hub.dialogs.confirm(question);
    game.answerYes();
    EXPECT_FALSE(waiting.visible());
}

}  // namespace
}  // namespace quorvale::test

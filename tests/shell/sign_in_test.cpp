/*
 * Walks a scripted game through sign-in, from the stored login or the login window to the room
 * list, and stops it at chosen steps. The backend records each request in order and can fail, hold
 * or leave unanswered a single one, so a test can name the step it disturbs. Some failures are to
 * be retried by the player, some by starting the server of a local world, and a ban ends the way
 * for good. The last test runs two copies on one device, where the second passes its arguments to
 * the first.
 */
#include <gmock/gmock.h>

#include "shell/room_table_panel.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

using platform::Fields;
using platform::Message;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Request = ScriptedBackend::Request;
using Start = ScriptedGame::Start;

// The panel alone isn't enough: "Try again" on the screen means that sign-in stopped before its
// end.
bool showsRoomList(const ScriptedGame& game) {
    return !game.all<RoomTablePanel>().empty() && !game.has("Try again");
}

// Builds an answer to the sign-in check that makes the game show a notice. The player's id comes
// first and the title second.
Message notice(std::string_view title) {
    return Message::of(msg::kSignInChecked, "100001", title, "text", "reward", "reward text", "", false);
}

TEST(SignIn, TakesItsStepsInOrderAndEndsAtTheRoomList) {
    ScriptedGame game(Start::kLoggedIn);
    // Both signs would change the meaning of a query if sent as they are: a plus can be read as a
    // space and an ampersand starts a new parameter. They have to be escaped in the two addresses
    // and left alone in the authentication.
    game.backend.token = "a+b&c";
    game.storeLogin("100001", game.backend.token);
    game.backend.config.music_link = "https://example.org/tune.mp3";
    game.launch();

    // Compared as a whole, so an extra, missing or swapped request fails the test. Authentication
    // happens twice: before the configuration is loaded, and again between the player's records
    // and the vault.
    const std::vector<Request> road{
        {Ask::kTime, "/quorvale/gettime.php"},
        {Ask::kProfile, "/me?access_token=a%2Bb%26c"},
        {Ask::kAuthenticate, "a+b&c"},
        {Ask::kPlayerObject, ""},
        {Ask::kLoad, "QuorvaleDB/access_token"},
        {Ask::kVerification, "/security/quorvale/encode-android.php?token=a%2Bb%26c"},
        {Ask::kJoin, "checkDB"},
        {Ask::kLoad, "NaN/100001"},
        {Ask::kLoad, "NaN/all"},
        {Ask::kAuthenticate, "a+b&c"},
        {Ask::kLoad, "NaNQuorvaleNaNs/Winner"},
        {Ask::kLoad, "NaNQuorvaleNaNs/Opened Times"},
        {Ask::kVault, ""},
        {Ask::kListRooms, "city"},
        {Ask::kListRooms, "Lobby"},
    };
    EXPECT_EQ(game.backend.requests, road);
    const platform::JoinRequest& check = game.backend.joins.at(0);
    // The room for the check is neither listed nor given an id, and it is left again once the
    // answer has come.
    EXPECT_FALSE(check.visible || check.room_id);
    EXPECT_EQ(check.join_data, (Fields{{"task", "checkDB"},
                                       {"namehash", "test-verification"},
                                       {"fbname", "Ann Example"},
                                       {"isAndroid", true},
                                       {"vers", 6}}));
    EXPECT_FALSE(game.backend.isJoined(RoomType::kTask));
    EXPECT_EQ(game.device.audio.music, (FakeAudio::Music{"https://example.org/tune.mp3", 99}));
    EXPECT_TRUE(showsRoomList(game));
}

// The clock stops one millisecond short of three seconds and then gets that last one, so both an
// early and a late button would fail the test.
TEST(SignIn, OffersTheLoginAfterThreeSeconds) {
    ScriptedGame game(Start::kFirstRun);
    game.hub.launch();
    game.advance(2999ms);
    EXPECT_FALSE(game.has("Log in"));
    game.advance(1ms);
    game.tap("Log in");
    game.type("Your name", "Ann");
    game.tap("Start playing");

    EXPECT_THAT(game.backend.subjects(Ask::kProfile), ElementsAre("/me?fields=name&access_token=test-token"));
    EXPECT_TRUE(showsRoomList(game));
}

// Each row fails one step with the text "No." and expects the words that belong to that step in
// front of it; a failed authentication shows the bare text.
TEST(SignIn, SaysWhichStepFailedAndCanBeTriedAgain) {
    const std::pair<Request, const char*> steps[] = {
        {{Ask::kProfile}, "Your profile could not be loaded. No."},
        {{Ask::kAuthenticate}, "No."},
        {{Ask::kLoad, "QuorvaleDB"}, "The game's configuration could not be loaded. No."},
        {{Ask::kVerification}, "Your login could not be verified. No."},
        {{Ask::kJoin, "checkDB"}, "Your account could not be checked. No."},
        {{Ask::kLoad, "NaN/100001"}, "Your player record could not be loaded. No."},
        {{Ask::kVault}, "Your items could not be loaded. No."},
    };
    for (const auto& [step, text] : steps) {
        SCOPED_TRACE(text);
        ScriptedGame game(Start::kLoggedIn);
        game.backend.fail(step.kind, step.subject, {"No."});
        game.launch();
        EXPECT_EQ(game.dismissAlert(), text);

        // The cause is removed before the tap, as the button starts the requests again at once.
        game.backend.stopFailing(step.kind);
        game.tap("Try again");
        EXPECT_TRUE(showsRoomList(game));
    }
}

// The world's server went while the player signed in. On this machine the game starts it, as its own start does, and
// goes on; elsewhere it can only say so.
TEST(SignIn, StartsTheServerOfAWorldOnThisMachineThatHasGoneAndGoesOn) {
    const platform::Error gone{"The server can't be reached.", platform::Error::Kind::kUnreachable};
    // Logging in by name happens on a first run, so that row starts without a stored login. The
    // other steps need one.
    const struct {
        Start start;
        Request step;
        const char* remote_says;
    } steps[] = {
        {Start::kFirstRun, {Ask::kLogIn}, "login error: The server can't be reached. Try again later."},
        {Start::kLoggedIn,
         {Ask::kProfile},
         "Your profile could not be loaded. The server can't be reached. Try again later."},
        {Start::kLoggedIn, {Ask::kAuthenticate}, "The server can't be reached. Try again later."},
        {Start::kLoggedIn,
         {Ask::kJoin, "checkDB"},
         "Your account could not be checked. The server can't be reached. Try again later."},
        {Start::kLoggedIn,
         {Ask::kVault},
         "Your items could not be loaded. The server can't be reached. Try again later."},
    };
    enum class Server { kElsewhere, kHereAndStarts, kHereAndWontStart };
    for (const auto& [start, step, remote_says] : steps) {
        const Ask failing = step.kind;
        for (const Server world : {Server::kElsewhere, Server::kHereAndStarts, Server::kHereAndWontStart}) {
            SCOPED_TRACE(remote_says);
            Config config = Config::forServer(kTestServerUrl);
            config.local_world = world != Server::kElsewhere;
            ScriptedGame game(start, config);
            int starts = 0;
            // Counts the starts and plays the server: when it comes up, the failing step works
            // again before the reply is sent. The reply is posted to the clock, so it reaches the
            // game after this call has returned.
            game.hub.hooks.start_world = [&](const platform::Owner& owner, platform::Reply<std::monostate> reply) {
                ++starts;
                if (world == Server::kHereAndStarts) game.backend.stopFailing(failing);
                platform::Result<std::monostate> started = std::monostate{};
                // An error without a kind is what turns into "Server stopped" on the final screen.
                if (world == Server::kHereAndWontStart) started = platform::Error{"nothing answers"};
                game.clock.post(owner, [reply, started] { reply(started); });
            };
            // Set before the launch, since a stored login begins to sign in right away.
            game.backend.fail(step.kind, step.subject, gone);
            game.launch();
            if (start == Start::kFirstRun) {
                game.tap("Log in");
                game.type("Your name", "Ann");
                game.tap("Start playing");
            }
            game.settle();

            EXPECT_EQ(starts, world == Server::kElsewhere ? 0 : 1);
            switch (world) {
                case Server::kElsewhere:
                    EXPECT_EQ(game.dismissAlert(), remote_says);
                    // Sign-in stays on the main screen when a distant server is gone, where it can
                    // be tried again. The room list ends on the final screen in the same case.
                    EXPECT_EQ(game.hub.screen(), Screen::kMain);
                    break;
                case Server::kHereAndStarts:
                    EXPECT_TRUE(showsRoomList(game)) << game.shownText();
                    EXPECT_EQ(game.dismissAlert(), "");
                    break;
                case Server::kHereAndWontStart:
                    EXPECT_EQ(game.hub.screen(), Screen::kLostConnection);
                    EXPECT_TRUE(game.has("Server stopped"));
                    break;
            }
        }
    }
}

TEST(SignIn, GivesUpOnACheckThatIsLostOrNeverAnswered) {
    for (const bool lost : {true, false}) {
        ScriptedGame game(Start::kLoggedIn);
        // The list exists but is empty: the check's room opens and no answer is ever sent into it.
        game.backend.sign_in_replies.emplace();
        game.launch();
        if (lost) game.backend.dropRoom(RoomType::kTask);
        // A lost room is noticed without any time passing, while silence is given up after 20
        // seconds at the latest.
        game.advance(lost ? 0s : 20s);
        EXPECT_THAT(game.dismissAlert(), HasSubstr("Your account could not be checked"));
        EXPECT_TRUE(game.has("Try again"));
    }
}

// The record says that the player is banned, but the game waits for the time as well, and the two
// may arrive in either order. Until both are there, the loading overlay stays on the main screen.
TEST(SignIn, BansOnceBothTheRecordAndTheTimeHaveCome) {
    for (const Request& late : {Request{Ask::kTime}, Request{Ask::kLoad, "NaN/100001"}}) {
        ScriptedGame game(Start::kLoggedIn);
        game.backend.player.banned = true;
        game.backend.hold(late.kind, late.subject);
        game.launch();
        EXPECT_EQ(game.hub.screen(), Screen::kMain);
        EXPECT_TRUE(game.hub.loadingOverlay().shown());

        game.backend.release(late.kind, late.subject);
        game.advance({});
        EXPECT_TRUE(game.has("You are banned"));
        EXPECT_TRUE(game.has("Your ID: 100001"));
        // A normal sign-in authenticates a second time after the records, so a single request
        // shows that a banned player doesn't get that far.
        EXPECT_THAT(game.backend.subjects(Ask::kAuthenticate), SizeIs(1));
        EXPECT_THAT(game.backend.subjects(Ask::kJoin), ElementsAre("checkDB", "checkBan"));

        // The room for the ban check is still open here. It ignores an alert sent into it and
        // closes when the check is reported done.
        game.receive(RoomType::kTask, msg::kAlert, "not for the banned");
        game.receive(RoomType::kTask, msg::kBanCheckDone);
        EXPECT_EQ(game.dismissAlert(), "");
        EXPECT_FALSE(game.backend.isJoined(RoomType::kTask));
    }
}

// Without a name the checks end after the fifth, with an alert. In the other round the name is on
// the backend before the refresh, so the reload brings it and the checks stop at three.
TEST(SignIn, ChecksAMissingNameFiveTimesOrUntilAReloadBringsOne) {
    for (const bool named : {false, true}) {
        ScriptedGame game(Start::kLoggedIn);
        game.backend.player.name.reset();
        game.launch();
        if (named) game.backend.player.name = "Ann";
        game.refresh();
        game.advance(1min);

        // One profile request belongs to sign-in itself and isn't a name check, so 6 requests make
        // 5 checks and 4 make 3.
        const std::size_t name_checks = game.backend.subjects(Ask::kProfile).size() - 1;
        EXPECT_EQ(name_checks, named ? 3 : 5);
        EXPECT_EQ(game.dismissAlert(), named ? "" : "Error Getting Name");
        EXPECT_EQ(showsRoomList(game), named);
    }
}

// Two profile requests are sign-in's own and one name check, after which this name is accepted as
// it is.
TEST(SignIn, LetsAnUnregisteredNameInAfterOneCheck) {
    ScriptedGame game(Start::kLoggedIn);
    game.backend.player.name = kUnregisteredName;
    game.launch();
    EXPECT_THAT(game.backend.subjects(Ask::kProfile), SizeIs(2));
    EXPECT_TRUE(showsRoomList(game));
}

TEST(SignIn, TheNoticeAnswersInItsOwnRoomAndStaysAwayAfterTheMarketCity) {
    ScriptedGame game(Start::kLoggedIn);
    std::vector<SignInNotice> notices;
    game.hub.openers.sign_in_notice = [&](const SignInNotice& shown) { notices.push_back(shown); };
    game.hub.openers.market_room = [] {};
    game.backend.sign_in_replies = {notice("Hello")};
    game.enterLobby();
    ASSERT_THAT(notices, SizeIs(1));
    EXPECT_EQ(notices[0].title, "Hello");

    // A newer call opens another room of the same type. Losing that one must leave the notice's
    // room connected, since the notice answers through it.
    game.hub.callTask(game.hub.net.second_client, "newer", {}, false);
    game.advance({});
    game.backend.dropRoom(RoomType::kTask);
    game.advance({});
    EXPECT_TRUE(notices[0].room.connected());

    // Coming back from the market city joins a lobby again but must not show the notice a second
    // time.
    game.openMarketCity();
    game.hub.closeMarketRoom();
    game.advance({});
    EXPECT_THAT(notices, SizeIs(1));
}

TEST(StartUp, ASecondCopyHandsOverItsArgumentsAndNeverSignsIn) {
    ScriptedGame first;
    // Set after the first copy has started, so it is the second that reads them at its launch.
    first.device.desktop.arguments = {R"(push:{"a":{"hash":"GIFT"}})"};
    // A backend of its own shows what the second copy asks for, which has to be nothing. The gift
    // code turns up among the joins of the first copy instead, as a GiveItem task.
    ScriptedBackend untouched(first.clock);
    Stage stage(first.clock, first.device.on(untouched), 2);
    AppRoot second(stage, first.hub.config);
    second.launch();
    first.advance(5s);

    EXPECT_TRUE(Driver(stage).has("Quorvale is already opened!"));
    EXPECT_EQ(second.screen(), Screen::kAlreadyOpen);
    EXPECT_THAT(untouched.requests, IsEmpty());
    EXPECT_EQ(first.backend.joins.back().join_data, (Fields{{"task", "GiveItem"}, {"code", "GIFT"}}));
}

}  // namespace
}  // namespace quorvale::test

// Run by tools/window-test, which gives it an X display of its own.

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "platform/string_tools.h"

#include "support/real_window.h"

namespace quorvale::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kLoginScreenTime = 4s;

bool hasEnded(pid_t process) {
    for (int tries = 0; tries < 1000; ++tries) {
        if (kill(process, 0) != 0) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// The world's server is killed while the player names themself. "Start playing" starts it again, as the game's start
// does, and the first visit goes on into a lobby.
TEST(RealWindow, StartsItsWorldAgainWhenTheServerDiesDuringTheFirstLogin) {
    const FirstVisit visit = FirstVisit::rehearse();
    const TemporaryFolder data;
    RealGame game(data);
    ASSERT_TRUE(game.awaitWorld());
    const pid_t first_server = *game.server();
    std::this_thread::sleep_for(kLoginScreenTime);
    game.clickThrough({visit.log_in});
    kill(first_server, SIGKILL);
    ASSERT_TRUE(hasEnded(first_server));

    ASSERT_TRUE(game.logInToAWorldThatIsGone(visit));
    EXPECT_THAT(game.readLine(), testing::HasSubstr("the world's server can't be reached, so it is started again"));
    ASSERT_TRUE(game.awaitWorld());
    const LeftServer second_server(*game.server());
    EXPECT_NE(*game.server(), first_server);
    EXPECT_TRUE(game.enterLobby(visit));
}

// The world's server is killed while the room list shows. Join finds it gone, starts it again, as sign-in does, and the
// player goes on into the lobby.
TEST(RealWindow, StartsItsWorldAgainWhenTheServerDiesUnderTheRoomList) {
    const FirstVisit visit = FirstVisit::rehearse();
    const TemporaryFolder data;
    RealGame game(data);
    ASSERT_TRUE(game.awaitWorld());
    const pid_t first_server = *game.server();
    std::this_thread::sleep_for(kLoginScreenTime);
    ASSERT_TRUE(game.logIn(visit));
    game.clickThrough({visit.dismiss_notice, visit.dismiss_notice});
    kill(first_server, SIGKILL);
    ASSERT_TRUE(hasEnded(first_server));

    game.clickThrough({visit.join});
    // After what the failed join says.
    std::string line = game.readLine();
    for (int lines = 0; lines < 3 && line.find("a lobby's room can't be joined") != line.npos; ++lines) {
        line = game.readLine();
    }
    EXPECT_THAT(line, testing::HasSubstr("the world's server can't be reached, so it is started again"));
    ASSERT_TRUE(game.awaitWorld());
    const LeftServer second_server(*game.server());
    EXPECT_NE(*game.server(), first_server);
    EXPECT_TRUE(game.enterLobby(visit));
}

// The world's server is stopped, as SIGSTOP does, and keeps its port. A game started meanwhile doesn't wait for it: its
// window opens at once, and says there what is wrong.
TEST(RealWindow, OpensAtOnceAndSaysSoWhileItsServerHangs) {
    const TemporaryFolder data;
    RealGame first(data);
    ASSERT_TRUE(first.awaitWorld());
    const pid_t server = *first.server();
    const LeftServer left(server);
    first.stop(SIGKILL);
    kill(server, SIGSTOP);
    const struct Thaw {
        pid_t process;
        ~Thaw() { kill(process, SIGCONT); }
    } thaw{server};

    const auto started = std::chrono::steady_clock::now();
    RealGame game(data, first.port());
    game.windowPlace();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    EXPECT_THAT(game.readLine(), testing::HasSubstr(platform::concat("the world can't be played: the world's server, ",
                                                                     "process ", server, ", is stopped")));
    EXPECT_TRUE(kill(game.id(), 0) == 0) << "the game has ended";
}

}  // namespace
}  // namespace quorvale::test

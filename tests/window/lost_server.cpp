// Run by tools/window-test, which gives it an X display of its own.

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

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

}  // namespace
}  // namespace quorvale::test

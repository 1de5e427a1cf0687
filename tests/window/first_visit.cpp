// Run by tools/window-test, which gives it an X display of its own.

#include <gmock/gmock.h>

#include <csignal>

#include "platform/string_tools.h"
#include "support/real_window.h"

namespace quorvale::test {
namespace {

TEST(RealWindow, LeadsFromTheFirstLoginIntoALobbyAndBackInWithoutAsking) {
    const FirstVisit visit = FirstVisit::rehearse();
    const TemporaryFolder data;
    HostingGame first_run(data);
    ASSERT_TRUE(first_run.logIn(visit));
    ASSERT_TRUE(first_run.enterLobby(visit));

    // A second player's game finds the port taken, and joins.
    data.write("settings.json", platform::concat(R"({"server": {"port": )", first_run.port(), "}}"));
    ChildProcess second_player("quorvale", {"--data", data.path(), "--profile", "second"});
    EXPECT_EQ(second_player.readLine(), platform::concat("Joining the world at http://127.0.0.1:", first_run.port()));
    second_player.stop(SIGKILL);
    EXPECT_EQ(first_run.stop(SIGKILL).exit_code, 128 + SIGKILL) << "the game had ended by itself";

    const HostingGame next_day(data, first_run.port());
    EXPECT_TRUE(next_day.enterLobby(visit));
}

}  // namespace
}  // namespace quorvale::test

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "program/world_users.h"
#include "support/raw_socket.h"
#include "support/real_window.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace quorvale::test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr std::string_view kGame = "quorvale";
constexpr std::string_view kServer = "quorvale-server";

struct Refusal {
    std::string_view program;
    std::vector<std::string> arguments;
    int exit_code;
    std::string reason;
};

void expectOneLine(const Refusal& refusal) {
    const ChildProcess::Ending ending = ChildProcess(refusal.program, refusal.arguments).wait();
    EXPECT_EQ(ending.exit_code, refusal.exit_code) << refusal.reason;
    EXPECT_THAT(ending.output, HasSubstr(refusal.reason));
    EXPECT_THAT(ending.output, MatchesRegex("[^\n]+\n"));
}

TEST(Programs, AnswerHelpAndVersion) {
    for (const std::string_view program : {kGame, kServer}) {
        const std::string name(program);
        const ChildProcess::Ending help = ChildProcess(program, {"--help"}).wait();
        EXPECT_EQ(help.exit_code, 0);
        EXPECT_THAT(help.output, StartsWith("Usage: " + name));
        EXPECT_THAT(ChildProcess(program, {"--version"}).wait().output, MatchesRegex(name + " [0-9.]+\n"));
    }
}

TEST(Programs, RefuseInOneLine) {
    const TemporaryFolder folder;
    const std::string data = folder.path() / "data";
    const std::string file = folder.write("file", "");
    const Refusal cases[] = {
        {kGame, {"--frobnicate"}, 2, "unknown option '--frobnicate'"},
        {kGame, {"--data", data, "--server", "ftp://example.org"}, 2, "not an http or https address"},
        {kGame, {"--data", data, "--server", "http://example.org"}, 2, "--insecure"},
        {kGame, {"--data", data, "--server", "http://127.0.0.1.example.org"}, 2, "--insecure"},
        {kServer, {"--frobnicate"}, 2, "unknown option '--frobnicate'"},
        {kServer, {"--data", data, "--port", "65536"}, 2, "--port takes a number"},
        {kServer, {"--data", data, "--quit-when-idle", "0"}, 2, "--quit-when-idle takes a number"},
        {kServer, {"--data", data, "grant", "1", "emperor"}, 2, "unknown role 'emperor'"},
        {kServer, {"--data", data, "grant", "1", "vip"}, 1, "there is no world"},
        {kServer, {"--data", data, "--bind", "nowhere"}, 1, "not an IP address"},
        {kServer, {"--data", file + "/below", "--port", "0"}, 1, "can't open"},
    };
    for (const Refusal& refusal : cases) expectOneLine(refusal);
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST(GameProgram, SaysInOneLineThatThereIsNoDisplay) {
    const TemporaryFolder folder;
    const ChildProcess::Ending ending =
        ChildProcess("/usr/bin/env", {"-i", "QT_QPA_PLATFORM=xcb", pathOfProgram(kGame), "--data", folder.path()})
            .wait();

    EXPECT_EQ(ending.exit_code, 1);
    EXPECT_THAT(ending.output, MatchesRegex("quorvale: there is no display[^\n]+\n"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Whatever closes them, the world stays for whoever comes next.
TEST(GameProgram, GamesThatStartTogetherMakeOneWorldThatOutlivesThem) {
    const TemporaryFolder data;
    RealGame first(data);
    RealGame second(data, first.port(), "second");
    const bool first_started = first.awaitWorld();
    ASSERT_NE(first_started, second.awaitWorld());
    LeftServer server(*(first_started ? first : second).server());

    first.hangUp();
    second.stop(SIGKILL);
    RealGame later(data, first.port(), "third");
    EXPECT_FALSE(later.awaitWorld());
    later.hangUp();
    EXPECT_EQ(server.end(), 0);
    EXPECT_THAT(data.read("server.log"), HasSubstr("Listening on http://127.0.0.1:"));

    RealGame next_day(data, first.port());
    ASSERT_TRUE(next_day.awaitWorld());
    const LeftServer next_server(*next_day.server());
}

TEST(GameProgram, JoinsNoOtherWorldAtItsAddress) {
    const TemporaryFolder other;
    ServerProcess running(other.path());
    const TemporaryFolder data;
    data.write("settings.json", "{\"server\": {\"port\": " + std::to_string(running.port()) + "}}");

    expectOneLine({kGame, {"--data", data.path()}, 1, "another world answers at " + running.url()});
}

TEST(ServerProgram, EndsAWhileAfterItsLastPlayerHasGone) {
    const TemporaryFolder folder;
    ServerProcess server(folder.path(), 0, {"--quit-when-idle", "1"});
    const auto answers = [&server] { return RawSocket(server.port()).http("GET", "/").starts_with("HTTP/1.1"); };
    const auto wait = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2500)); };

    // A game that is still at its login screen has no connection.
    auto game = WorldUsers::open(folder.path());
    ASSERT_TRUE(game->play());
    wait();
    ASSERT_TRUE(answers());
    {
        RawSocket player(server.port());
        player.upgrade();
        game.reset();
        wait();
        ASSERT_TRUE(answers());
    }
    const ChildProcess::Ending ending = server.wait();
    EXPECT_EQ(ending.exit_code, 0);
    EXPECT_THAT(ending.output, HasSubstr("Nobody has played for 1 seconds"));
    ServerProcess again(folder.path());
}

TEST(ServerProgram, LeavesADamagedWorldAsItIs) {
    const TemporaryFolder folder;
    const std::string rubbish(8192, 'x');
    folder.write("world.sqlite", rubbish);

    expectOneLine({kServer, {"--data", folder.path(), "--port", "0"}, 1, "world.sqlite"});
    EXPECT_EQ(folder.read("world.sqlite"), rubbish);
}

TEST(ServerProgram, SharesNeitherItsPortNorItsWorld) {
    const TemporaryFolder folder;
    const TemporaryFolder other;
    ServerProcess running(folder.path());

    expectOneLine({kServer, {"--data", other.path(), "--port", std::to_string(running.port())}, 1, "is in use"});
    expectOneLine({kServer, {"--data", folder.path(), "--port", "0"}, 1, "another server is running"});
    EXPECT_TRUE(std::filesystem::is_empty(other.path()));
    EXPECT_EQ(running.stop(SIGINT).exit_code, 0);
}

}  // namespace
}  // namespace quorvale::test

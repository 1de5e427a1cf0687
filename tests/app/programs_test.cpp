/*
 * Runs the built game and server as child processes, and checks their exit codes, their output and
 * the files they leave. expectOneLine covers runs that end by themselves with a single line; the
 * longer tests keep servers and games running side by side. In those the test itself takes part as
 * a holder of the world's locks, as a bare network client or as a second user of the database.
 * Temporary folders keep the worlds apart, and the order of steps matters wherever a lock or a
 * waiting time is involved.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "common/lobbies.h"
#include "platform/backend/wire.h"
#include "platform/json.h"
#include "program/world_users.h"
#include "server/database.h"
#include "support/raw_socket.h"
#include "support/real_window.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace quorvale::test {
namespace {

namespace wire = platform::wire;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr std::string_view kGame = "quorvale";
constexpr std::string_view kServer = "quorvale-server";

// A run that ends by itself, and what it must say. The exit code may be 0 too, as for the grants
// that succeed.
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
    // The pattern must match the whole output, so a second line, an empty one or a missing line
    // end fails.
    EXPECT_THAT(ending.output, MatchesRegex("[^\n]+\n"));
}

TEST(Programs, AnswerHelpAndVersion) {
    for (const std::string_view program : {kGame, kServer}) {
        const std::string name(program);
        const ChildProcess::Ending help = ChildProcess(program, {"--help"}).wait();
        EXPECT_EQ(help.exit_code, 0);
        EXPECT_THAT(help.output, StartsWith("Usage: " + name));
        // Every option's help starts in one column, the help of a long option on a line of its own.
        if (program == kServer) {
            EXPECT_THAT(help.output, HasSubstr("  --quit-when-idle SECONDS\n" + std::string(22, ' ') + "end once"));
        }
        EXPECT_THAT(ChildProcess(program, {"--version"}).wait().output, MatchesRegex(name + " [0-9.]+\n"));
    }
}

TEST(Programs, RefuseInOneLine) {
    const TemporaryFolder folder;
    const std::string data = folder.path() / "data";
    const std::string file = folder.write("file", "");
    // The host 127.0.0.1.example.org merely begins like a loopback address and is refused like any
    // other plain http host; 65536 is one past the highest port. An unknown role exits with 2,
    // while a known one for a world that isn't there exits with 1.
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
    // None of these runs may have created the data folder.
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST(GameProgram, SaysInOneLineThatThereIsNoDisplay) {
    const TemporaryFolder folder;
    // With -i the game gets an empty environment but for the Qt platform, so no display is named
    // for it. The path is given in full, as the search path is gone as well.
    const ChildProcess::Ending ending =
        ChildProcess("/usr/bin/env", {"-i", "QT_QPA_PLATFORM=xcb", pathOfProgram(kGame), "--data", folder.path()})
            .wait();

    EXPECT_EQ(ending.exit_code, 1);
    EXPECT_THAT(ending.output, MatchesRegex("quorvale: there is no display[^\n]+\n"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Reads in binary, since it is used on whole programs too. A file that can't be opened gives an
// empty text.
std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

// Whether the process waits to take a lock of a file, as the system lists it.
bool awaitsALock(pid_t process) {
    // The arrow marks a process that waits, as opposed to one that holds the lock. The space at
    // the end keeps process 12 from matching 123.
    const std::string waiting = " -> POSIX  ADVISORY  READ " + std::to_string(process) + ' ';
    // Gives up after 600 * 50 ms, about 30 seconds, so that a game that doesn't wait fails the
    // test and doesn't hang it.
    for (int tries = 0; tries < 600; ++tries) {
        if (contentOf("/proc/locks").find(waiting) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(GameProgram, CarriesNoneOfTheServer) {
    for (const std::string_view server_own : {"gift_codes", "another server is running the world in "}) {
        EXPECT_EQ(contentOf(pathOfProgram(kGame)).find(server_own), std::string::npos) << server_own;
        // Finding the same texts in the server shows that they are still worth looking for; if one
        // were reworded there, its absence from the game would prove nothing.
        EXPECT_NE(contentOf(pathOfProgram(kServer)).find(server_own), std::string::npos) << server_own;
    }
}

TEST(GameProgram, SaysWhyItsServerDidNotStart) {
    // The game is copied to a folder without a server beside it, which is where the expected error
    // says it looked.
    const TemporaryFolder alone;
    const std::filesystem::path game = alone.path() / kGame;
    std::filesystem::copy_file(pathOfProgram(kGame), game);
    // Away from a game that may be running on this machine.
    std::filesystem::create_directory(alone.path() / "data");
    alone.write("data/settings.json", "{\"server\": {\"port\": " + std::to_string(freePort()) + "}}");

    expectOneLine({game.string(),
                   {"--data", alone.path() / "data"},
                   1,
                   "can't start " + (alone.path() / kServer).string() + ": No such file or directory"});
}

// Whatever closes them, the world stays for whoever comes next.
TEST(GameProgram, GamesThatStartTogetherMakeOneWorldThatOutlivesThem) {
    const TemporaryFolder data;
    RealGame first(data);
    RealGame second(data, first.port(), "second");
    const bool first_started = first.awaitWorld();
    // Either game may win the race, but just one of them may report that it started the server.
    // The result picks the game whose server is followed from here on.
    ASSERT_NE(first_started, second.awaitWorld());
    LeftServer server(*(first_started ? first : second).server());

    // One game is hung up and the other killed outright. The third then finds the world still
    // running, so it doesn't start one.
    first.hangUp();
    second.stop(SIGKILL);
    RealGame later(data, first.port(), "third");
    EXPECT_FALSE(later.awaitWorld());
    later.hangUp();
    EXPECT_EQ(server.end(), 0);
    EXPECT_THAT(data.read("server.log"), HasSubstr("Listening on http://127.0.0.1:"));

    // The server has ended but its folder remains, so this game has to start a server again.
    RealGame next_day(data, first.port());
    ASSERT_TRUE(next_day.awaitWorld());
    const LeftServer next_server(*next_day.server());
}

// The test holds the lock that a closing server takes, for as long as it likes.
TEST(GameProgram, WaitsWhileItsServerClosesThenStartsAFreshOne) {
    const TemporaryFolder data;
    const std::uint16_t port = freePort();
    ServerProcess closing(data.path(), port);
    auto closing_lock = WorldUsers::open(data.path());
    ASSERT_TRUE(closing_lock->keepGamesOut());

    RealGame game(data, port);
    // The server may be stopped only once the game is seen waiting. Stopped earlier, it might be
    // gone before the game looked, and the wait would go untested.
    ASSERT_TRUE(awaitsALock(game.id()));
    EXPECT_EQ(closing.stop(SIGTERM).exit_code, 0);
    // By now the old server has exited, and the test's lock is all that holds the game back.
    // Letting go must lead to a new process, not to the one that closed.
    closing_lock.reset();
    ASSERT_TRUE(game.awaitWorld());
    const LeftServer fresh(*game.server());
    EXPECT_NE(*game.server(), closing.id());
}

TEST(GameProgram, JoinsNoOtherWorldAtItsAddress) {
    const TemporaryFolder other;
    ServerProcess running(other.path());
    const TemporaryFolder data;
    // Sends the game to the port of a server that runs the world of a different folder.
    data.write("settings.json", "{\"server\": {\"port\": " + std::to_string(running.port()) + "}}");

    expectOneLine({kGame, {"--data", data.path()}, 1, "another world answers at " + running.url()});
}

TEST(ServerProgram, EndsAWhileAfterItsLastPlayerHasGone) {
    const TemporaryFolder folder;
    ServerProcess server(folder.path(), 0, {"--quit-when-idle", "1"});
    const auto answers = [&server] { return RawSocket(server.port()).http("GET", "/").starts_with("HTTP/1.1"); };
    // Well over the idle limit of 1 second, so a server that counted nobody as playing would be
    // gone after it.
    const auto wait = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2500)); };

    // A game that is still at its login screen has no connection.
    auto game = WorldUsers::open(folder.path());
    ASSERT_TRUE(game->play());
    wait();
    ASSERT_TRUE(answers());
    {
        RawSocket player(server.port());
        player.upgrade();
        // The connection is open before the game's hold on the world is dropped, so there is no
        // moment without a player. From here the connection alone must keep the server up.
        game.reset();
        wait();
        ASSERT_TRUE(answers());
    }
    // The socket closed with the block above, and no signal is sent: the server has to end by
    // itself.
    const ChildProcess::Ending ending = server.wait();
    EXPECT_EQ(ending.exit_code, 0);
    EXPECT_THAT(ending.output, HasSubstr("Nobody has played for 1 seconds"));
    // The world must be free for another server at once.
    ServerProcess again(folder.path());
}

TEST(ServerProgram, RefusesAnotherPathToTheFileOfAWorldThatRuns) {
    const TemporaryFolder folder;
    ServerProcess running(folder.path());
    const TemporaryFolder other;
    const std::filesystem::path world = folder.path() / "world.sqlite";
    const std::filesystem::path hard = other.path() / "hard";
    const std::filesystem::path symbolic = other.path() / "symbolic";
    // The two links lie in different folders but lead to the same file. A symbolic link resolves
    // to the path of its target; a hard link is a name in its own right, so comparing resolved
    // paths would not tell that it is the same world.
    for (const auto& link : {hard, symbolic}) std::filesystem::create_directory(link);
    std::filesystem::create_hard_link(world, hard / "world.sqlite");
    std::filesystem::create_symlink(world, symbolic / "world.sqlite");

    for (const auto& link : {hard, symbolic}) {
        // The message must name both the path that was given and the one in use. The line end in
        // the expected text makes sure that nothing follows them.
        expectOneLine({kServer,
                       {"--data", link, "--port", "0"},
                       1,
                       "another server is running the world in " + (link / "world.sqlite").string() +
                           ", through another path to that file: " + std::filesystem::canonical(world).string() +
                           "\n"});
    }
    EXPECT_EQ(running.stop(SIGTERM).exit_code, 0);
    // With the first server gone, the other path is as good as the first.
    ServerProcess through_the_link(hard);
}

struct Newcomer {
    std::string id;
    std::string token;
};

Newcomer signUp(std::uint16_t port, std::string_view name) {
    const std::string answer = RawSocket(port).http("POST", "/login", platform::writeJson({{"name", name}}));
    // The answer is the whole HTTP response; the body starts 4 characters after the start of the
    // blank line's "\r\n\r\n".
    const platform::Json body = platform::Json::parse(answer.substr(answer.find("\r\n\r\n") + 4));
    return {body.at("id").get<std::string>(), body.at("access_token").get<std::string>()};
}

// SQLite keeps the journal beside the path that the file was opened by: a second path would be a blind writer.
TEST(ServerProgram, GrantsAndServesAWorldThroughOnePathToItsFile) {
    const TemporaryFolder folder;
    const TemporaryFolder other;
    // Optional, so that the server can later be replaced by one that runs through the link.
    std::optional<ServerProcess> running(std::in_place, folder.path());
    const std::filesystem::path world = std::filesystem::canonical(folder.path() / "world.sqlite");
    const std::filesystem::path hard = other.path() / "hard";
    const std::filesystem::path symbolic = other.path() / "symbolic";
    for (const auto& link : {hard, symbolic}) std::filesystem::create_directory(link);
    std::filesystem::create_hard_link(world, hard / "world.sqlite");
    std::filesystem::create_symlink(world, symbolic / "world.sqlite");
    const std::string ann = signUp(running->port(), "Ann").id;

    expectOneLine({kServer, {"--data", hard, "grant", ann, "vip"}, 1, "it is open through " + world.string()});
    // The hard link is still the one file there: the refused grant has left no journal beside it.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(hard), {}), testing::SizeIs(1));
    // The symbolic link resolves to the path the server has open, so this grant goes through while
    // the server runs.
    expectOneLine({kServer, {"--data", symbolic, "grant", ann, "vip"}, 0, "now has the role vip"});
    // Bob joins after the grant to Ann, so the file must hold what both processes wrote, in turn.
    const std::string bob = signUp(running->port(), "Bob").id;
    EXPECT_EQ(running->stop(SIGTERM).exit_code, 0);

    // After the grants, a server through the link finds every player, and keeps the other path out meanwhile.
    running.emplace(hard);
    for (const std::string& player : {ann, bob}) {
        expectOneLine({kServer, {"--data", hard, "grant", player, "helper"}, 0, "now has the role helper"});
    }
    // The roles are now reversed: the link is the path in use, and the world's first path is kept
    // out.
    expectOneLine({kServer,
                   {"--data", folder.path(), "grant", bob, "vip"},
                   1,
                   "it is open through " + (std::filesystem::canonical(hard) / "world.sqlite").string()});
    EXPECT_EQ(running->stop(SIGTERM).exit_code, 0);
}

// Sits in a lobby until it goes.
class Sitter {
public:
    // Logs in with request 1 and joins a lobby with request 2, then reads frames until the second
    // is answered with ok. When this returns on that answer, the player is seated and their time
    // is running. It also returns if no more frames come.
    Sitter(std::uint16_t port, const Newcomer& newcomer) : socket_(port) {
        socket_.upgrade();
        const platform::JoinRequest join{roomIdOf("quorvale", RoomType::kLobby),
                                         std::string(roomTypeWord(RoomType::kLobby))};
        socket_.send(wire::frameOf(wire::Request{1, platform::Credentials{"quorvale", "public", newcomer.token}}));
        socket_.send(wire::frameOf(wire::Request{2, join}));
        while (const auto frame = socket_.receive()) {
            if (frame->payload.find(R"({"id":2,"ok")") != std::string::npos) return;
        }
    }

private:
    // The player sits for as long as this is open, so the scope of a Sitter sets the length of the
    // stay.
    RawSocket socket_;
};

// Reads the record straight from the world's file. Both callers wait for the server to end first,
// so that what it writes while closing is counted.
std::int64_t playTimeOf(const std::filesystem::path& folder, const Newcomer& newcomer) {
    return server::Database(folder / "world.sqlite")
        .integer("SELECT json FROM records WHERE name = 'play_time' AND key = ?", {newcomer.id});
}

// Long enough to be counted as a play time of at least 1.
constexpr auto kStay = std::chrono::milliseconds(1500);

// A server that is stopped takes no more players, then writes down what its rules hold in memory, such as the time
// of those who sit in lobbies: while the test keeps the world's file busy, the port is already closed.
TEST(ServerProgram, ClosesItsPortThenWritesDownThePlayTimeOfThoseWhoSit) {
    const TemporaryFolder folder;
    ServerProcess server(folder.path());
    const Newcomer ann = signUp(server.port(), "Ann");
    const Sitter sitting(server.port(), ann);
    std::this_thread::sleep_for(kStay);

    server::Database busy(folder.path() / "world.sqlite");
    // Takes SQLite's write lock without changing anything, so the server can't write the play time
    // until the rollback.
    busy.run("BEGIN IMMEDIATE");
    // A bare signal, because stop() returns the exit code and so would wait for an end that the
    // test itself is holding up.
    kill(server.id(), SIGTERM);
    // The port counts as closed when a new connection throws.
    const auto refused = [&] {
        try {
            RawSocket newcomer(server.port());
            return false;
        } catch (const std::runtime_error&) {
            return true;
        }
    };
    // Tries for about 2 seconds, as the signal takes effect at a time of the server's own.
    for (int tries = 0; tries < 100 && !refused(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(refused());
    // Must come before the wait below, or the server would still be kept from writing. The sitter
    // is still connected here, so the time written is that of a player who hasn't left.
    busy.run("ROLLBACK");
    EXPECT_EQ(server.wait().exit_code, 0);
    EXPECT_GE(playTimeOf(folder.path(), ann), 1);
}

TEST(ServerProgram, EndingForWantOfPlayersKeepsThePlayTimeOfThoseWhoSat) {
    const TemporaryFolder folder;
    ServerProcess server(folder.path(), 0, {"--quit-when-idle", "1"});
    const Newcomer ann = signUp(server.port(), "Ann");
    {
        // Here the player leaves at the end of the block, and the server then ends through its
        // idle limit, without a signal. The time must be kept on this way out too.
        const Sitter sitting(server.port(), ann);
        std::this_thread::sleep_for(kStay);
    }
    EXPECT_EQ(server.wait().exit_code, 0);
    EXPECT_GE(playTimeOf(folder.path(), ann), 1);
}

TEST(ServerProgram, LeavesADamagedWorldAsItIs) {
    const TemporaryFolder folder;
    // Has no SQLite header, so it can't be opened as a database. The server must refuse it and
    // leave each byte in place, not start a new world over it.
    const std::string rubbish(8192, 'x');
    folder.write("world.sqlite", rubbish);

    expectOneLine({kServer, {"--data", folder.path(), "--port", "0"}, 1, "world.sqlite"});
    EXPECT_EQ(folder.read("world.sqlite"), rubbish);
}

TEST(ServerProgram, SharesNeitherItsPortNorItsWorld) {
    const TemporaryFolder folder;
    const TemporaryFolder other;
    ServerProcess running(folder.path());

    // Each run shares one thing with the running server: first its port with a folder of its own,
    // then its folder with port 0, which lets the system choose a free one.
    expectOneLine({kServer, {"--data", other.path(), "--port", std::to_string(running.port())}, 1, "is in use"});
    expectOneLine({kServer, {"--data", folder.path(), "--port", "0"}, 1, "another server is running"});
    // Losing the port must not leave a new world behind in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(other.path()));
    EXPECT_EQ(running.stop(SIGINT).exit_code, 0);
}

}  // namespace
}  // namespace quorvale::test

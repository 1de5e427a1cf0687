// The real client library, over Qt's sockets, against the real server program.

#include <gmock/gmock.h>

#include <QScopeGuard>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/box_kinds.h"
#include "common/lobbies.h"
#include "common/messages/shell.h"
#include "common/messages/shops.h"
#include "common/records.h"
#include "common/tables.h"
#include "platform/backend/backend.h"
#include "platform/backend/social.h"
#include "platform/json.h"
#include "platform/qt/qt_network.h"
#include "platform/string_tools.h"
#include "real_device.h"
#include "support/raw_socket.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace quorvale::test {
namespace {

using platform::Client;
using platform::Connection;
using platform::Reply;
using platform::Result;
using testing::HasSubstr;
using testing::Not;

// Turns a call that answers through a callback into one that returns its result, by running Qt's
// loop until the answer is in. T has to be named at the call, since it can't be deduced from a
// lambda.
template <typename T>
Result<T> await(const std::function<void(Reply<T>)>& ask) {
    std::optional<Result<T>> outcome;
    // An answer given within this very call works too, as waitUntil looks at the condition before
    // it waits.
    ask([&outcome](const Result<T>& result) { outcome = result; });
    waitUntil([&] { return outcome.has_value(); });
    return *outcome;
}

// One server process over a world folder, and one player's machine that talks to it. The members
// depend on each other from top to bottom, so their order matters: the folder comes before the
// server that runs on it, and the machine before what uses its clock and network.
struct RealServer : testing::Test {
    // The result is returned unopened, so that a test can look at a refusal as well as at a
    // client.
    Result<Client> signIn(const std::string& token) {
        return await<Client>([&](auto reply) { backend.authenticate({"quorvale", "public", token}, machine, reply); });
    }

    Result<Connection> join(const Client& client, const std::string& lobby) {
        const platform::JoinRequest request{lobby, std::string(roomTypeWord(RoomType::kLobby))};
        return await<Connection>([&](auto reply) { client.createJoinRoom(request, machine, reply); });
    }

    // The load has to succeed, because its result is opened without a check.
    PlayerRecord recordOf(const Client& client, const PlayerId& player) {
        return PlayerRecord::parse(
            *await<platform::Json>([&](auto reply) { client.load(table::kPlayers, player, machine, reply); }));
    }

    TemporaryFolder world;
    // Optional, so that a test can end the process and start another over the same world.
    std::optional<ServerProcess> server{world.path()};
    TemporaryFolder home;
    RealDevice machine{home.path()};
    // Here and in the backend the address is taken once, when the fixture is built. A test that
    // starts the server again therefore passes it the old port.
    platform::Social social{machine.clock, machine->network, machine->store, server->url()};
    platform::Backend backend{machine.clock, machine->network, server->url()};
};

// The order carries the proof: a lobby refuses the player, a grant opens it, a finished tutorial
// is answered, and only then is the server killed. What a new process finds over the same folder
// must have been on disk by that time.
TEST_F(RealServer, KeepsAPlayerThroughAStopAndACrash) {
    const auto login = await<platform::AccessToken>([&](auto reply) { social.logIn("Mira", machine, reply); });
    ASSERT_TRUE(login) << login.error().text;
    // A bad token has an error of its own, distinct from the kUnreachable that a missing server
    // gives further down.
    EXPECT_EQ(signIn("forged").error().kind, platform::Error::Kind::kBadToken);
    const Client client = *signIn(login->token);
    // The same client joins this lobby after the grant, without signing in again, so this refusal
    // shows that the grant is what lets it in.
    EXPECT_FALSE(join(client, "viponly"));

    // The operator makes staff while the server runs.
    EXPECT_EQ(
        ChildProcess("quorvale-server", {"--data", world.path(), "grant", login->user_id, "vip"}).wait().exit_code, 0);
    const Result<Connection> room = join(client, "viponly");
    ASSERT_TRUE(room) << room.error().text;

    // Both handlers are in place before the message goes out and before the server dies, so
    // neither event can be missed.
    bool answered = false;
    std::optional<Connection::Loss> lost;
    room->onMessage(msg::kRefresh, machine, [&](const platform::Message&) { answered = true; });
    room->onLost(machine, [&](Connection::Loss how) { lost = how; });
    // Without this look beforehand, a record that always read as done would pass the check after
    // the crash.
    EXPECT_FALSE(recordOf(client, login->user_id).tutorial_done);
    room->send(msg::kTutorialFinished);
    waitUntil([&] { return answered; });

    // What was answered has been committed, however the server ends.
    const std::uint16_t port = server->port();
    // SIGKILL can't be caught, so no shutdown code gets the chance to save anything late.
    server->stop(SIGKILL);
    waitUntil([&] { return lost.has_value(); });
    EXPECT_EQ(lost, Connection::Loss::kSocketLost);
    EXPECT_EQ(join(client, "dealer").error().kind, platform::Error::Kind::kUnreachable);
    // The old port again: the client that signed in before the crash goes on being used, and must
    // reach the new process.
    server.emplace(world.path(), port);
    EXPECT_TRUE(recordOf(client, login->user_id).tutorial_done);

    // The grant has to survive the crash too, or this lobby would refuse the player again.
    const Result<Connection> again = join(client, "viponly");
    ASSERT_TRUE(again) << again.error().text;
    // SIGTERM, unlike the kill above, lets the server wind up by itself, which shows in its exit
    // code of 0.
    const ChildProcess::Ending ending = server->stop(SIGTERM);
    EXPECT_EQ(ending.exit_code, 0) << ending.output;
    waitUntil([&] { return !again->connected(); });
    // Finding the name proves that the file read is the one that holds the player, which gives the
    // absence of the token its meaning.
    EXPECT_THAT(world.read("world.sqlite"), testing::AllOf(HasSubstr("Mira"), Not(HasSubstr(login->token))));

    server.emplace(world.path(), port);
    // Neither name nor token is passed, so the login from the start of the test must still hold
    // after two restarts.
    EXPECT_EQ(await<platform::Profile>([&](auto reply) { social.currentProfile(machine, reply); })->name, "Mira");
}

// Real time, in Qt's loop.
void waitFor(std::chrono::milliseconds time) {
    // Timers and sockets are served meanwhile, which a plain sleep would prevent. The timer in
    // waitUntil wakes the loop every 10 ms even if nothing else happens, and its limit of 60 s
    // bounds the time that can be asked for.
    const auto until = std::chrono::steady_clock::now() + time;
    waitUntil([until] { return std::chrono::steady_clock::now() >= until; });
}

// Once every thread of the process has come to a stop: on a busy machine, a signal may reach them a little later.
void freeze(pid_t process) {
    // The signal is only sent here; the loop below finds out when it has taken effect.
    kill(process, SIGSTOP);
    waitUntil([process] {
        for (const auto& task : std::filesystem::directory_iterator(platform::concat("/proc/", process, "/task"))) {
            std::string line;
            std::getline(std::ifstream(task.path() / "stat"), line);
            // The state follows the thread's name, which stands in brackets and may itself hold
            // spaces and brackets, so the last bracket is the one that counts: in "81 (a) b) T 1"
            // the state is T. A line that couldn't be read has none, and the question is asked
            // again.
            const std::size_t end_of_name = line.rfind(") ");
            if (end_of_name == line.npos || line.compare(end_of_name + 2, 1, "T") != 0) return false;
        }
        return true;
    });
}

// The server is frozen, as SIGSTOP does, and keeps its sockets open. With a pulse made short for the test, a hold-up
// of half its bound is waited out, and a server that stays silent is lost as one that ends is.
TEST_F(RealServer, GivesUpOnAServerThatHangsButNotOnOneThatIsSlow) {
    // Five silent periods of 200 ms make a bound of one second.
    const platform::SocketPulse pulse{.period = 200ms, .silent_periods = 5};
    platform::QtNetwork network(machine.clock, pulse);
    platform::Backend watchful(machine.clock, network, server->url());
    const auto login = await<platform::AccessToken>([&](auto reply) { social.logIn("Mira", machine, reply); });
    ASSERT_TRUE(login) << login.error().text;
    // The fixture's signIn would go through its own backend and so miss the short pulse.
    const Result<Client> client = await<Client>([&](auto reply) {
        watchful.authenticate({"quorvale", "public", login->token}, machine, reply);
    });
    ASSERT_TRUE(client) << client.error().text;
    const Result<Connection> room = join(*client, "dealer");
    ASSERT_TRUE(room) << room.error().text;
    std::optional<Connection::Loss> loss;
    bool answered = false;
    room->onLost(machine, [&](Connection::Loss how) { loss = how; });
    room->onMessage(msg::kRefresh, machine, [&](const platform::Message&) { answered = true; });
    const pid_t process = server->id();
    // Wakes the server however the test ends, a failed ASSERT or a timeout included, so that the
    // fixture has a running process to end. For a process that runs already, SIGCONT changes
    // nothing.
    const QScopeGuard thawed([process] { kill(process, SIGCONT); });

    freeze(process);
    // 200 ms times 5, halved, is 500 ms.
    waitFor(pulse.period * pulse.silent_periods / 2);
    kill(process, SIGCONT);
    room->send(msg::kTutorialFinished);
    // A loss ends the wait as well, so that a wrong one fails at the checks below and not after a
    // minute.
    waitUntil([&] { return answered || loss; });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(loss);

    std::optional<Result<Connection>> pending;
    freeze(process);
    const auto frozen = std::chrono::steady_clock::now();
    // A join begun during the freeze has no room to lose yet, so it must fail through its own
    // reply.
    client->createJoinRoom({"quorvale", std::string(roomTypeWord(RoomType::kLobby))}, machine,
                           [&](const Result<Connection>& joined) { pending = joined; });
    waitUntil([&] { return loss && pending; });
    // Ten seconds leave a busy machine ample room over the bound of one second, and still show
    // that it was the pulse that gave up.
    EXPECT_LT(std::chrono::steady_clock::now() - frozen, 10s);
    EXPECT_EQ(loss, Connection::Loss::kServerSilent);
    ASSERT_FALSE(*pending);
    EXPECT_EQ(pending->error().kind, platform::Error::Kind::kUnreachable);
    EXPECT_FALSE(room->connected());
}

// The server lets a player hold one connection, and closes the older when a second copy signs in: that reads as a
// closing by a server that runs, and not as one that has gone.
TEST_F(RealServer, TellsAConnectionThatItClosesFromOneThatEnds) {
    // Read while there is still a process to ask.
    const std::uint16_t port = server->port();
    server.reset();
    // Written while no server runs, so that the next one starts with it.
    world.write("settings.json", R"({"server": {"connections_per_player": 1}})");
    server.emplace(world.path(), port);
    const auto login = await<platform::AccessToken>([&](auto reply) { social.logIn("Mira", machine, reply); });
    ASSERT_TRUE(login) << login.error().text;
    // The client is a temporary that ends with this statement, and the room has to outlast it.
    const Result<Connection> room = join(*signIn(login->token), "dealer");
    ASSERT_TRUE(room) << room.error().text;
    std::optional<Connection::Loss> loss;
    room->onLost(machine, [&](Connection::Loss how) { loss = how; });

    // A second backend with the same token plays the second copy, as the same player.
    platform::Backend other_copy{machine.clock, machine->network, server->url()};
    const Result<Client> second = await<Client>([&](auto reply) {
        other_copy.authenticate({"quorvale", "public", login->token}, machine, reply);
    });
    ASSERT_TRUE(second) << second.error().text;
    waitUntil([&] { return loss.has_value(); });
    EXPECT_EQ(loss, Connection::Loss::kClosedByServer);
}

// Whether the server's end of each connection to the port has heard the other end close, which a frozen server can't
// tell by itself.
bool noneConnectedTo(std::uint16_t port) {
    constexpr std::string_view kEstablished = "01";
    std::ifstream table("/proc/net/tcp");
    std::string line;
    // The first line holds the column headings.
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        // The local column reads like 0100007F:1F90, with the port in hexadecimal, here 8080.
        // Matching that column picks the server's ends, since the clients' ends have the port in
        // the remote one. The listening socket has another state and doesn't count.
        if (std::stoul(local.substr(local.find(':') + 1), nullptr, 16) == port && state == kEstablished) return false;
    }
    return true;
}

// The player opens a chest while the server is frozen, and the game gives up on it: once the server runs again, the
// chest is still shut. Asked again, it opens. Nor is a sign-up made that was given up on.
TEST_F(RealServer, DoesNothingThatTheGameGaveUpOn) {
    const platform::SocketPulse pulse{.period = 200ms, .silent_periods = 5};
    platform::QtNetwork network(machine.clock, pulse);
    platform::Backend watchful(machine.clock, network, server->url());
    const auto login = await<platform::AccessToken>([&](auto reply) { social.logIn("Mira", machine, reply); });
    ASSERT_TRUE(login) << login.error().text;
    const Result<Client> client = await<Client>([&](auto reply) {
        watchful.authenticate({"quorvale", "public", login->token}, machine, reply);
    });
    ASSERT_TRUE(client) << client.error().text;
    const Result<Connection> room = join(*client, "dealer");
    ASSERT_TRUE(room) << room.error().text;
    ASSERT_TRUE(await<std::monostate>([&](auto reply) { client->refreshVault(machine, reply); }));
    // A copy, to compare with what the server tells after the freeze.
    const platform::Vault before = client->vault();
    const BoxKind& chest = *findBoxKind("randomchest");
    // Without a chest to begin with, finding the vault unchanged would prove nothing about the
    // request.
    ASSERT_TRUE(before.has(chest.item));
    bool lost = false;
    room->onLost(machine, [&] { lost = true; });
    const pid_t process = server->id();
    const QScopeGuard thawed([process] { kill(process, SIGCONT); });

    freeze(process);
    // The kernel takes this in for the frozen process, which finds it waiting when it runs again.
    room->send(platform::Message::of(chest.open_request));
    // The body is 15 bytes long, as the header says, so the request is complete: only the hanging
    // up can keep it from being carried out.
    RawSocket(server->port())
        .write(platform::concat("POST /login HTTP/1.1\r\nHost: localhost\r\nContent-Length: 15\r\n\r\n",
                                R"({"name":"Noor"})"));
    // Thawed any sooner, the server could come upon a request whose sender still seemed to be
    // there.
    waitUntil([&] { return lost && noneConnectedTo(server->port()); });
    kill(process, SIGCONT);

    const Client again = *signIn(login->token);
    const Result<Connection> back = join(again, "dealer");
    ASSERT_TRUE(back) << back.error().text;
    ASSERT_TRUE(await<std::monostate>([&](auto reply) { again.refreshVault(machine, reply); }));
    EXPECT_EQ(again.vault().items, before.items);
    EXPECT_EQ(again.vault().coins, before.coins);

    bool opened = false;
    back->onMessage(msg::kBoxOpened, machine, [&](const platform::Message&) { opened = true; });
    // The same request now works, so the first one wasn't ignored for being malformed.
    back->send(platform::Message::of(chest.open_request));
    waitUntil([&] { return opened; });
    ASSERT_TRUE(await<std::monostate>([&](auto reply) { again.refreshVault(machine, reply); }));
    EXPECT_FALSE(again.vault().has(chest.item));
    const auto noor = await<platform::AccessToken>([&](auto reply) { social.logIn("Noor", machine, reply); });
    EXPECT_TRUE(noor) << noor.error().text;
}

}  // namespace
}  // namespace quorvale::test

#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <thread>

#include "bench.h"
#include "common/records.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "program/places.h"
#include "server/database.h"
#include "server/gateway.h"
#include "support/bot.h"
#include "support/raw_socket.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace quorvale::test {
namespace {

constexpr int kFewPlayers = 2'000;
constexpr int kManyPlayers = 200'000;
constexpr int kStarts = 5;
constexpr int kGrants = 9;
constexpr std::int64_t kFirstId = 100'001;
constexpr int kBoardAsks = 9;
constexpr platform::Duration kBoardKeptFor = 10s;

// That many players, written straight into the tables inside an open transaction, each with a few coins if asked.
void writePlayers(server::Database& database, int players, bool with_coins) {
    for (std::int64_t number = 0; number < players; ++number) {
        const std::string id = platform::concat(kFirstId + number);
        const std::string name = platform::concat("Player ", number);
        const PlayerRecord record{.id = id, .name = name, .first_name = name, .tutorial_done = true};
        const std::string key = platform::lowerCase(name);
        database.write("INSERT INTO players VALUES (?, ?, ?, ?)", {id, key, key, platform::writeJson(record.toJson())});
        if (with_coins)
            database.write("INSERT INTO holdings VALUES ('vault', ?, '$coins', ?)", {id, number % 1000 + 1});
    }
    database.write("INSERT INTO counters VALUES ('players', ?)", {players});
}

// A world of that many players, written straight into its file in one transaction. Its looks of names are left to
// the server's first start, as after an upgrade from a version that kept none.
void fill(const std::filesystem::path& world, int players) {
    {
        platform::Clock clock;
        if (!server::Gateway::open(clock, world.string(), 1)) throw std::runtime_error("can't make the world");
    }
    server::Database database(world.string());
    database.run("BEGIN IMMEDIATE");
    writePlayers(database, players, false);
    database.write("DELETE FROM look_rules");
    database.run("COMMIT");
}

// A player asks for the coins board, worked out anew each time, in a world of that many players who all have coins.
double coinsBoardMs(int players) {
    TestServer server;
    server.transact([&] { writePlayers(server.realm().store.database(), players, true); });
    Bot bot(server);
    bot.enterLobby();
    const Times asks = timesOf(kBoardAsks, [&] {
        server.clock().advance(kBoardKeptFor);
        bot.send(RoomType::kLobby, "leaderboard", "coins");
    });
    if (!bot.received.has("leaderboard")) throw std::runtime_error("no board came");
    return asks.median();
}

struct WorldTimes {
    double upgrade_ms;
    double start_ms;
    double grant_ms;
    int sign_ups = 0;
    int refused_sign_ups = 0;
};

// New players sign up one after another, each from an address of its own, until they are told to stop.
class SignUps {
public:
    explicit SignUps(std::uint16_t port)
        : thread_([this, port](const std::stop_token& stop) {
              while (!stop.stop_requested()) signUp(port);
          }) {}

    int made() const { return made_; }
    int refused() const { return refused_; }

    void stop() {
        thread_.request_stop();
        thread_.join();
    }

private:
    void signUp(std::uint16_t port) {
        const int number = made_ + refused_;
        const std::string address =
            platform::concat("10.", number / 65536 % 256, '.', number / 256 % 256, '.', number % 256);
        const std::string name = platform::concat("Late ", number);
        const std::string answer = RawSocket(port).http("POST", "/login", platform::writeJson({{"name", name}}),
                                                        platform::concat("X-Forwarded-For: ", address, "\r\n"));
        ++(answer.starts_with("HTTP/1.1 200") ? made_ : refused_);
    }

    std::atomic<int> made_ = 0;
    std::atomic<int> refused_ = 0;
    std::jthread thread_;
};

WorldTimes timesOfWorld(int players) {
    const TemporaryFolder data;
    fill(Places::find(data.path().string())->world(), players);
    // Each sign-up comes from an address of its own.
    const auto start = [&data](std::optional<ServerProcess>& server) {
        return millisecondsOf([&] { server.emplace(data.path(), 0, std::vector<std::string>{"--behind-proxy"}); });
    };
    WorldTimes times;
    std::optional<ServerProcess> server;
    times.upgrade_ms = start(server);
    Times starts;
    for (int i = 0; i < kStarts; ++i) {
        server->stop(SIGTERM);
        starts.samples.push_back(start(server));
    }
    times.start_ms = starts.median();

    SignUps sign_ups(server->port());
    // So that the sign-ups surround every grant.
    while (sign_ups.made() + sign_ups.refused() == 0) std::this_thread::yield();
    const Times grants = timesOf(kGrants, [&] {
        const std::string player = platform::concat(kFirstId + players / 2);
        const ChildProcess::Ending ending =
            ChildProcess("quorvale-server", {"--data", data.path(), "grant", player, "vip"}).wait();
        if (ending.exit_code != 0) throw std::runtime_error(ending.output);
    });
    sign_ups.stop();
    times.grant_ms = grants.median();
    times.sign_ups = sign_ups.made() + sign_ups.refused();
    times.refused_sign_ups = sign_ups.refused();
    return times;
}

// The real server program on worlds of 2,000 and of 200,000 players: it starts, and `grant` runs beside it while
// players sign up.
MEASURE(ManyPlayers) {
    const WorldTimes few = timesOfWorld(kFewPlayers);
    const WorldTimes many = timesOfWorld(kManyPlayers);
    report("world_start_ratio", many.start_ms / few.start_ms, 3);
    report("grant_ratio", many.grant_ms / few.grant_ms, 3);
    const double few_board_ms = coinsBoardMs(kFewPlayers);
    const double many_board_ms = coinsBoardMs(kManyPlayers);
    report("leaderboard_ratio", many_board_ms / few_board_ms, 3);
    // A program that needs the world meanwhile waits up to 30 s.
    check("world_upgrade_ms", many.upgrade_ms, 30000);
    check("sign_ups_refused_in_grants", few.refused_sign_ups + many.refused_sign_ups, 0);
    std::printf(
        "Of %d and %d players: starts in %.0f and %.0f ms, grants in %.0f and %.0f ms, %d and %d sign-ups meanwhile, "
        "a board in %.2f and %.2f ms\n",
        kFewPlayers, kManyPlayers, few.start_ms, many.start_ms, few.grant_ms, many.grant_ms, few.sign_ups,
        many.sign_ups, few_board_ms, many_board_ms);
}

}  // namespace
}  // namespace quorvale::test

/*
 * Turns a command line into either a running server or a single change of a player's role. run
 * finds the data directory and picks the branch. Serving loads the settings file, lays the options
 * over it, raises the descriptor limit, blocks the stop signals and only then starts the host. The
 * main thread then waits for a signal or an idle world, and shuts the door to players before it
 * leaves.
 */
#include <sys/resource.h>

#include <chrono>
#include <csignal>

#include "app/server/host_settings.h"
#include "platform/string_tools.h"
#include "program/command_line.h"
#include "server/gateway.h"

namespace quorvale {
namespace {

using platform::concat;

constexpr Option kData{"--data", "DIR", "keep the world and read the settings in DIR"};
constexpr Option kPort{"--port", "N", "listen on port N (default 7350; 0 takes any that is free)"};
constexpr Option kBind{"--bind", "ADDRESS", "listen on this IP address (default 127.0.0.1: this machine only)"};
constexpr Option kBehindProxy{"--behind-proxy", "", "take players' addresses from the X-Forwarded-For header"};
constexpr Option kQuitWhenIdle{"--quit-when-idle", "SECONDS",
                               "end once nobody has played for that long (as when a game starts it)"};

const Program kServer{
    .name = "quorvale-server",
    .forms = {"[OPTION]...", "[--data DIR] grant PLAYER_ID ROLE"},
    .about =
        "Runs a Quorvale world until SIGINT or SIGTERM, or with --quit-when-idle until nobody has played for a "
        "while.\n`grant` gives a player a role, also while it runs.",
    .options = {kData, kPort, kBind, kBehindProxy, kQuitWhenIdle},
};

// Relies on the roles being numbered from 0 without gaps and on kAdmin having the highest number;
// a role above it would be missing from the message.
std::string roleWords() {
    std::vector<std::string> words;
    for (int role = 0; role <= static_cast<int>(Role::kAdmin); ++role) words.emplace_back(roleWord(Role{role}));
    return platform::join(words, ", ");
}

int grant(const Places& places, const std::vector<std::string>& operands) {
    // The word "grant" is itself operand 0, so the id is at 1 and the role at 2.
    if (operands.size() != 3) return kServer.refuse("grant takes a player id and a role");
    const PlayerId& player = operands[1];
    const std::optional<Role> role = parseRole(operands[2]);
    if (!role) return kServer.refuse(concat("unknown role '", operands[2], "'; the roles are ", roleWords()));

    const auto granted = server::Gateway::grant(places.world().string(), player, *role);
    if (!granted) return kServer.fail(granted.error().text);
    say(concat("Player ", player, " now has the role ", roleWord(*role), '.'));
    return 0;
}

// The usual soft limit of 1024 is below the number of connections that the server admits.
void allowAllDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit as far as the hard one without privileges. If either call
    // fails, the server goes on with the limit it had.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Blocked before the server's thread starts, they reach no thread but the one that waits for them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so the call has to come before Host::start. sigwait also
    // needs the signals blocked: otherwise their default action would end the process without
    // closeToNewcomers.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Until a stop signal comes, or, with a limit, until nobody has played for that long.
void awaitTheEnd(const sigset_t& stop_signals, server::Host& host, std::optional<std::chrono::seconds> idle_limit) {
    if (!idle_limit) {
        int received = 0;
        sigwait(&stop_signals, &received);
        return;
    }
    using Time = std::chrono::steady_clock;
    constexpr timespec kLookAgain{.tv_sec = 1, .tv_nsec = 0};
    // Counting starts now, so a world that nobody has joined yet still gets the whole limit.
    Time::time_point last_played = Time::now();
    // Gives -1 when a second passes without a signal, so the wait is also the poll for play. With
    // a limit of 60 and play last seen at second 100, the first look at second 160 or later may
    // close the world. keepGamesOut is asked only then; if it answers false, the loop looks again
    // a second later.
    while (sigtimedwait(&stop_signals, nullptr, &kLookAgain) < 0) {
        if (host.isPlayed()) {
            last_played = Time::now();
        } else if (Time::now() - last_played >= *idle_limit && host.keepGamesOut()) {
            say(concat("Nobody has played for ", idle_limit->count(), " seconds: the world closes"));
            return;
        }
    }
}

// A game that comes from now on finds nobody at the port, and waits for this process to end before it starts a
// server of its own. The games that play now lose the world, since a stop signal is not to be put off.
void closeToNewcomers(server::Host& host) {
    host.stopListening();
    host.keepGamesOut();
}

int serve(const Places& places, const CommandLine& line) {
    auto settings = loadHostSettings(places);
    if (!settings) return kServer.fail(settings.error().text);
    if (const auto text = line.value(kPort)) {
        const auto port = platform::parseInteger(*text);
        // Checked before the cast to 16 bits, where 65536 would become 0 and quietly ask for any
        // free port.
        if (!port || *port < 0 || *port > UINT16_MAX) return kServer.refuse("--port takes a number from 0 to 65535");
        settings->port = static_cast<std::uint16_t>(*port);
    }
    settings->bind = line.value(kBind).value_or(settings->bind);
    settings->behind_proxy = line.has(kBehindProxy);
    std::optional<std::chrono::seconds> idle_limit;
    if (const auto text = line.value(kQuitWhenIdle)) {
        const auto seconds = platform::parseInteger(*text);
        if (!seconds || *seconds < 1) return kServer.refuse("--quit-when-idle takes a number of seconds, 1 or more");
        idle_limit = std::chrono::seconds(*seconds);
    }

    allowAllDescriptors();
    const sigset_t stop_signals = blockStopSignals();
    const auto host = server::Host::start(*settings);
    if (!host) return kServer.fail(host.error().text);
    // A start without a host comes in two kinds: an error, handled above, and a success that holds
    // nothing, which is reported as a port in use.
    if (!*host) return kServer.fail(concat("port ", settings->port, " is in use: is a server or a game running?"));
    say(concat("Listening on ", (*host)->url()));
    awaitTheEnd(stop_signals, **host, idle_limit);
    closeToNewcomers(**host);
    return 0;
}

int run(const CommandLine& line) {
    const auto places = Places::find(line.value(kData));
    if (!places) return kServer.fail(places.error().text);
    if (line.operands.empty()) return serve(*places, line);
    if (line.operands.front() == "grant") return grant(*places, line.operands);
    return kServer.refuse(concat("unknown command '", line.operands.front(), "'"));
}

}  // namespace
}  // namespace quorvale

int main(int argc, char** argv) {
    return quorvale::run(quorvale::kServer.parseOrExit(argc, argv));
}

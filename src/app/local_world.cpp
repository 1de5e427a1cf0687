#include "app/local_world.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

#include "platform/string_tools.h"
#include "program/command_line.h"
#include "program/server_address.h"

namespace quorvale {
namespace {

using platform::concat;
using platform::Error;
using Time = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::string_view kServerProgram = "quorvale-server";
constexpr std::string_view kServerLog = "server.log";
// A player who closes the game and starts it again finds the same server, and nobody keeps one running for nothing.
constexpr int kIdleSeconds = 60;
// A large world takes a while to open.
constexpr auto kPatience = 30s;
constexpr auto kLookAgain = 20ms;
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 2000;
constexpr int kNotStarted = 127;

enum class Probe { kNobody, kListening, kAnswering };

// The server's, on this machine.
struct Address {
    explicit Address(std::uint16_t port) : port(port), url(concat("http://", kLoopback, ':', port)) {
        socket.sin_family = AF_INET;
        socket.sin_port = htons(port);
        socket.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }

    std::uint16_t port;
    sockaddr_in socket{};
    std::string url;
};

bool awaitReady(int descriptor, short events, int milliseconds) {
    pollfd wanted{.fd = descriptor, .events = events};
    return poll(&wanted, 1, milliseconds) == 1 && (wanted.revents & events) != 0;
}

// A server listens before its world is open, and answers only once it is.
Probe probe(const Address& address) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return Probe::kNobody;
    const auto done = [descriptor](Probe probe) {
        close(descriptor);
        return probe;
    };

    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address.socket), sizeof address.socket) != 0) {
        if (errno != EINPROGRESS || !awaitReady(descriptor, POLLOUT, kConnectMs)) return done(Probe::kNobody);
        int error = 0;
        socklen_t size = sizeof error;
        if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return done(Probe::kNobody);
    }
    constexpr std::string_view kRequest = "GET / HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
    if (send(descriptor, kRequest.data(), kRequest.size(), MSG_NOSIGNAL) != std::ssize(kRequest)) {
        return done(Probe::kListening);
    }
    constexpr std::string_view kAnswer = "HTTP/";
    char answer[kAnswer.size()];
    if (!awaitReady(descriptor, POLLIN, kAnswerMs)) return done(Probe::kListening);
    const ssize_t count = recv(descriptor, answer, sizeof answer, MSG_WAITALL);
    return done(std::string_view(answer, std::max<ssize_t>(count, 0)) == kAnswer ? Probe::kAnswering
                                                                                 : Probe::kListening);
}

// What a server that has ended said last.
std::string lastLineOf(const std::filesystem::path& log, std::streamoff from) {
    std::ifstream in(log);
    in.seekg(from);
    std::string line;
    std::string last = "it said nothing";
    while (std::getline(in, line)) {
        if (!line.empty()) last = line;
    }
    return last;
}

// In a session of its own, so that neither the end of the game nor that of its terminal reaches it, and with its
// output in a file, since nobody may be left to read it.
platform::Result<pid_t> startServer(const Places& places, const std::optional<std::string>& data_folder,
                                    std::uint16_t port) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(kServerProgram);
    std::vector<std::string> arguments{program,
                                       "--port",
                                       std::to_string(port),
                                       "--bind",
                                       std::string(kLoopback),
                                       "--quit-when-idle",
                                       std::to_string(kIdleSeconds)};
    if (data_folder) arguments.insert(arguments.end(), {"--data", places.data.string()});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const std::filesystem::path log = places.data / kServerLog;
    const int output = open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (output < 0) return Error{concat("can't write ", log.string())};
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (input < 0) {
        close(output);
        return Error{"can't read /dev/null"};
    }
    // What the log says if the program can't be started, since the game reads the reason there.
    const std::string not_started = concat("can't start ", program, ": ");

    // Only what is safe between fork and exec in a program with threads.
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        close_range(STDERR_FILENO + 1, ~0U, 0);
        execv(argv[0], argv.data());
        const char* const reason = strerrordesc_np(errno);
        const iovec line[] = {{const_cast<char*>(not_started.data()), not_started.size()},
                              {const_cast<char*>(reason), std::strlen(reason)},
                              {const_cast<char*>("\n"), 1}};
        writev(STDERR_FILENO, line, std::size(line));
        _exit(kNotStarted);
    }
    close(output);
    close(input);
    if (child < 0) return Error{concat("can't start ", program)};
    return child;
}

bool hasEnded(pid_t process) {
    return waitpid(process, nullptr, WNOHANG) == process;
}

// Stopped by a signal, or by a debugger: it can answer nothing until it is let go on.
bool isStopped(pid_t process) {
    std::string line;
    std::getline(std::ifstream(concat("/proc/", process, "/stat")), line);
    const std::size_t end_of_name = line.rfind(") ");
    return end_of_name != line.npos && line.size() > end_of_name + 2 &&
           (line[end_of_name + 2] == 'T' || line[end_of_name + 2] == 't');
}

// Of kind kUnreachable: a server runs the world, but doesn't answer.
Error silent(pid_t server, const Address& address, std::string_view why) {
    return Error{concat("the world's server, process ", server, ", ", why, " at ", address.url),
                 Error::Kind::kUnreachable};
}

platform::Result<std::uint16_t> localWorldPortOf(const Places& places) {
    const auto port = loadServerPort(places);
    if (!port) return port.error();
    if (*port == 0) {
        return Error{concat(places.settingsFile().string(), ": a game can't find a world at port 0: name another")};
    }
    return *port;
}

// Starts a server unless one runs or is opening the world, and waits until the one that takes the port answers; returns
// that server. A server that has answered before, `known`, has its world open: if it listens without answering, it has
// hung.
platform::Result<pid_t> reach(const Places& places, const std::optional<std::string>& data_folder,
                              const Address& address, const WorldUsers& users, std::optional<pid_t> known) {
    const std::filesystem::path log = places.data / kServerLog;
    std::error_code no_log;
    const std::uintmax_t log_size = std::filesystem::file_size(log, no_log);
    const std::streamoff log_start = no_log ? 0 : static_cast<std::streamoff>(log_size);
    std::optional<pid_t> started;
    bool tried = false;
    for (const auto limit = Time::now() + kPatience;; std::this_thread::sleep_for(kLookAgain)) {
        const Probe seen = probe(address);
        const std::optional<pid_t> server = users.server();
        if (seen == Probe::kAnswering) {
            if (!server) {
                return Error{concat("another world answers at ", address.url, ": give this one a port of its own, as ",
                                    "server.port in ", places.settingsFile().string())};
            }
            const bool ours = started && *started == *server;
            say(ours ? concat("Started the world at ", address.url, " (process ", *server, ')')
                     : concat("Joining the world at ", address.url));
            // So that a server which ends while this game runs leaves no zombie.
            if (started) std::thread([child = *started] { waitpid(child, nullptr, 0); }).detach();
            return *server;
        }
        if (server && isStopped(*server)) return silent(*server, address, "is stopped and doesn't answer");
        if (server && server == known && seen == Probe::kListening) return silent(*server, address, "doesn't answer");
        // Another game's server may have taken the port first; it is still opening the world, then.
        if (started && hasEnded(*started)) {
            started.reset();
            if (seen == Probe::kNobody && !users.server()) {
                return Error{concat("the world's server ended: ", lastLineOf(log, log_start))};
            }
        }
        if (!tried && !server && seen == Probe::kNobody) {
            tried = true;
            const auto child = startServer(places, data_folder, address.port);
            if (!child) return child.error();
            started = *child;
        }
        if (Time::now() > limit) {
            if (started) kill(*started, SIGTERM);
            if (server) return silent(*server, address, "doesn't answer");
            return Error{concat("nothing answers at ", address.url)};
        }
    }
}

}  // namespace

platform::Result<std::string> localWorldUrl(const Places& places) {
    const auto port = localWorldPortOf(places);
    if (!port) return port.error();
    return Address(*port).url;
}

platform::Result<LocalWorld> playLocalWorld(const Places& places) {
    const auto port = localWorldPortOf(places);
    if (!port) return port.error();
    LocalWorld world{*port, Address(*port).url, WorldUsers::open(places.data)};
    if (!world.users || !world.users->play()) return Error{concat("can't lock a file in ", places.data.string())};
    return world;
}

platform::Result<pid_t> startOrJoin(const LocalWorld& world, const Places& places,
                                    const std::optional<std::string>& data_folder, std::optional<pid_t> known) {
    return reach(places, data_folder, Address(world.port), *world.users, known);
}

}  // namespace quorvale

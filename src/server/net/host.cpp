#include "server/net/host.h"

#include <fcntl.h>

#include <ctime>
#include <future>
#include <optional>
#include <thread>

#include "platform/log.h"
#include "program/world_users.h"
#include "server/gateway.h"
#include "server/net/file_lock.h"
#include "server/net/http_exchange.h"
#include "server/one_path.h"

namespace quorvale::server {
namespace {

using platform::concat;

constexpr int kListenTries = 3;
// After a failed accept, which mostly means that no file descriptor is left.
constexpr auto kAcceptPause = 100ms;

// A browser or web view that the game starts must not keep the server's sockets open after it has ended.
void keepFromChildren(int descriptor) {
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

ErrorCode listenOn(TcpAcceptor& acceptor, const Tcp::endpoint& endpoint) {
    ErrorCode error;
    // Two programs that begin to listen in the same instant can both be refused, so that refusal is not final.
    for (int tries = 0; tries < kListenTries; ++tries) {
        acceptor.close(error);
        if (acceptor.open(endpoint.protocol(), error)) return error;
        keepFromChildren(acceptor.native_handle());
        acceptor.set_option(TcpAcceptor::reuse_address(true), error);
        if (acceptor.bind(endpoint, error)) return error;
        if (!acceptor.listen(TcpAcceptor::max_listen_connections, error)) break;
    }
    return error;
}

std::string urlOf(const Tcp::endpoint& endpoint) {
    const std::string host = endpoint.address().to_string();
    return concat("http://", endpoint.address().is_v6() ? concat('[', host, ']') : host, ':', endpoint.port());
}

}  // namespace

// The order of the members matters: the gateway goes before its peers, which `io` holds, and they before the count
// and the backlog.
struct Host::State {
    explicit State(HostSettings given) : settings(std::move(given)) {}

    void acceptNext() {
        acceptor.async_accept([this](ErrorCode error, TcpSocket socket) {
            if (!acceptor.is_open()) return;
            if (error) {
                platform::logDetail("can't accept a connection: ", error.message());
                accept_pause.expires_after(kAcceptPause);
                accept_pause.async_wait([this](ErrorCode) {
                    if (acceptor.is_open()) acceptNext();
                });
                return;
            }
            acceptNext();
            admit(std::move(socket));
        });
    }

    void admit(TcpSocket socket) {
        ErrorCode error;
        const asio::ip::address from = socket.remote_endpoint(error).address();
        if (error) return;
        const bool speaks_for_many = settings.behind_proxy || from.is_loopback();
        const SocketLimits& limits = settings.sockets;
        ConnectionCount::Ticket ticket = connections.admit(
            from.to_string(), speaks_for_many ? std::nullopt
                                              : std::optional<ConnectionCount::Bounds>(
                                                    {limits.connections_per_address, limits.connections_per_48}));
        if (!ticket) return;

        keepFromChildren(socket.native_handle());
        socket.set_option(Tcp::no_delay(true), error);
        serveHttp({settings, *gateway, pacer, backlog, connections},
                  {std::move(socket), from.to_string(), std::move(ticket)});
    }

    HostSettings settings;
    std::string url;
    std::unique_ptr<WorldUsers> users;
    FileLock world_lock;
    ConnectionCount connections{settings.sockets.connections};
    Backlog backlog{settings.gateway.limits.queued_bytes_in_all};
    asio::io_context io{1};
    TcpAcceptor acceptor{io.get_executor()};
    RealTimer accept_pause{io.get_executor()};
    platform::Clock clock{std::time(nullptr)};
    Pacer pacer{io.get_executor(), clock};
    std::unique_ptr<Gateway> gateway;
    std::thread thread;
};

platform::Result<std::unique_ptr<Host>> Host::start(HostSettings given) {
    auto state = std::make_unique<State>(std::move(given));
    HostSettings& settings = state->settings;

    ErrorCode error;
    const Tcp::endpoint wanted(asio::ip::make_address(settings.bind, error), settings.port);
    if (error) return platform::Error{concat("'", settings.bind, "' is not an IP address")};
    error = listenOn(state->acceptor, wanted);
    if (error == asio::error::address_in_use) return std::unique_ptr<Host>();
    if (error) return platform::Error{concat("can't listen at ", urlOf(wanted), ": ", error.message())};

    // Whoever connects from here on waits in the backlog until the world is open.
    const Tcp::endpoint endpoint = state->acceptor.local_endpoint();
    settings.port = endpoint.port();
    state->url = urlOf(endpoint);
    if (settings.gateway.public_url.empty()) settings.gateway.public_url = state->url;
    // A world in memory has no file and no games on this machine.
    if (settings.database != Gateway::kInMemory) {
        const std::filesystem::path folder = std::filesystem::path(settings.database).parent_path();
        // Other trouble with the folder is the database's to report.
        state->users = WorldUsers::open(folder);
        if (!state->world_lock.take(settings.database)) {
            // A hard or symbolic link to the file of another folder's world, which would have a journal of its own.
            const bool from_here = state->users && state->users->server();
            const std::string path = OnePath::lastPathOf(settings.database);
            return platform::Error{concat("another server is running the world in ", settings.database,
                                          from_here      ? ""
                                          : path.empty() ? ", through another path to that file"
                                                         : concat(", through another path to that file: ", path))};
        }
        // Before the world opens, so that a game that gets an answer also finds who runs it.
        if (state->users && !state->users->serve()) {
            return platform::Error{concat("can't tell the games that a server runs the world in ", folder.string())};
        }
    }
    auto gateway = Gateway::open(state->clock, settings.database, std::nullopt, settings.gateway);
    if (!gateway) return gateway.error();
    state->gateway = std::move(*gateway);

    state->acceptNext();
    state->thread = std::thread([&io = state->io] { io.run(); });
    return std::unique_ptr<Host>(new Host(std::move(state)));
}

Host::Host(std::unique_ptr<State> state) : state_(std::move(state)) {}

Host::~Host() {
    state_->io.stop();
    state_->thread.join();
    // On the time of the stop, so that the rules write down all of it.
    state_->pacer.catchUp();
    state_->gateway->close();
}

const std::string& Host::url() const {
    return state_->url;
}

std::uint16_t Host::port() const {
    return state_->settings.port;
}

bool Host::isPlayed() const {
    return state_->connections.open() > 0 || (state_->users && state_->users->isPlayed());
}

bool Host::keepGamesOut() {
    return !state_->users || state_->users->keepGamesOut();
}

void Host::stopListening() {
    std::promise<void> stopped;
    asio::post(state_->io, [this, &stopped] {
        ErrorCode ignored;
        state_->acceptor.close(ignored);
        state_->accept_pause.cancel();
        stopped.set_value();
    });
    stopped.get_future().wait();
}

}  // namespace quorvale::server

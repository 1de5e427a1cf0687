#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/ids.h"
#include "common/roles.h"
#include "platform/clock.h"
#include "platform/result.h"
#include "server/http.h"
#include "server/peer.h"
#include "server/settings.h"

namespace quorvale::server {

class Realm;

// The whole server but for its sockets: a world with every rule installed, and the door to it. One thread.
//
// What is due to a peer is gathered and sent as one frame when the clock is next advanced, if only by zero. The more
// is handed over before that, the fewer frames go out.
class Gateway {
public:
    // The database of a world that is not kept.
    static constexpr std::string_view kInMemory = ":memory:";

    // Makes the file and its folder if they are missing. An error is one line for the operator, and leaves the file
    // as it was. A seed makes the world's chance repeat, for tests; a server that players use has none.
    static platform::Result<std::unique_ptr<Gateway>> open(platform::Clock& clock, std::string_view database,
                                                           std::optional<std::uint64_t> seed, Settings settings = {});
    // Gives a player a role. A server may be running on the same file, by the same path; no rule runs here.
    static platform::Result<> grant(std::string_view database, const PlayerId& player, Role role);

    // Calls no peer.
    ~Gateway();

    // Closes the world in order, once its clock has come up to the present: the rules write down what they hold only
    // in memory. Peers are told nothing; call it last.
    void close();

    // The peer must live until it is reported closed or told to close. `address` is without the port.
    void connect(Peer& peer, std::string_view address);
    void received(Peer& peer, std::string_view frame);
    void closed(Peer& peer);

    HttpResponse handleHttp(const HttpRequest& request);

    // The clock by which the server's work on each request is timed and charged; real time unless a test sets its own.
    void timeWorkBy(std::function<std::chrono::nanoseconds()> clock);

    Realm& realm();

private:
    struct World;

    explicit Gateway(std::unique_ptr<World> world);

    std::unique_ptr<World> world_;
};

}  // namespace quorvale::server

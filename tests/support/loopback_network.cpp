#include "support/loopback_network.h"

#include <algorithm>
#include <utility>

#include "platform/backend/web_paths.h"
#include "platform/string_tools.h"

namespace quorvale::test {
namespace {

using platform::Error;
using server::HttpStatus;

const Error kUnreachable{"The server can't be reached.", Error::Kind::kUnreachable};

platform::Result<std::string> resultOf(const server::HttpResponse& response, std::size_t max_bytes) {
    if (response.body.size() > max_bytes) return Error{"The answer is too large."};
    if (response.status == HttpStatus::kOk) return response.body;
    if (response.status == HttpStatus::kUnauthorized) return Error{response.body, Error::Kind::kBadToken};
    return Error{response.body,
                 response.status == HttpStatus::kNotFound ? Error::Kind::kNotFound : Error::Kind::kFailed};
}

}  // namespace

// Both ends of one socket.
class LoopbackNetwork::Pipe : public platform::Socket, private platform::Owner {
public:
    Pipe(LoopbackNetwork& network, Events events)
        : network_(network), server_(network.server_), events_(std::move(events)) {
        if (!network.reachable || !server_.running()) {
            lose();
            return;
        }
        connected_ = true;
        server_.gateway().connect(peer_, network.address_);
        server_.stopped.connect(*this, [this] { lose(); });
        network.dropped_.connect(*this, [this] {
            hangUp();
            lose();
        });
    }

    ~Pipe() override { hangUp(); }

    void send(const std::string& frame) override {
        carry([this, frame] {
            if (connected_) server_.gateway().received(peer_, frame);
        });
    }

private:
    struct ServerEnd : server::Peer {
        explicit ServerEnd(Pipe& whole) : pipe(whole) {}

        void send(std::string frame) override {
            pipe.carry([received = pipe.events_.received, frame = std::move(frame)] { received(frame); });
        }
        void close() override {
            pipe.connected_ = false;
            pipe.carry([this] { pipe.lose(Ending::kClosedByPeer); });
        }

        Pipe& pipe;
    };

    // Nothing overtakes, even if the latency is lowered.
    void carry(platform::Clock::Action arrive) {
        if (lost_) return;
        platform::Clock& clock = server_.clock();
        last_arrival_ = std::max(last_arrival_, clock.now() + network_.latency);
        clock.after(*this, last_arrival_ - clock.now(), std::move(arrive));
    }

    void hangUp() {
        if (std::exchange(connected_, false)) server_.gateway().closed(peer_);
    }

    Ending ending() const override { return ending_; }

    void lose(Ending ending = Ending::kDropped) {
        ending_ = ending;
        connected_ = false;
        lost_ = true;
        cancelAll();
        server_.clock().post(*this, events_.lost);
    }

    LoopbackNetwork& network_;
    TestServer& server_;
    Events events_;
    ServerEnd peer_{*this};
    bool connected_ = false;
    bool lost_ = false;
    Ending ending_ = Ending::kDropped;
    platform::Duration last_arrival_{};
};

void LoopbackNetwork::fetch(const platform::WebRequest& request, const platform::Owner& owner,
                            std::function<void(const platform::Result<std::string>&)> reply) {
    const platform::Callback<const platform::Result<std::string>&> deliver(owner, std::move(reply));
    server_.clock().after(requests_, latency, [this, request, deliver] {
        platform::Result<std::string> result = kUnreachable;
        if (reachable && server_.running() && platform::isWebUrl(request.url)) {
            const server::HttpRequest sent{request.post_body ? "POST" : "GET",
                                           std::string(platform::web_path::targetOf(request.url)),
                                           request.post_body.value_or(""), address_};
            result = resultOf(server_.gateway().handleHttp(sent), request.max_bytes);
        }
        server_.clock().after(requests_, latency, [deliver, result] { deliver(result); });
    });
}

std::unique_ptr<platform::Socket> LoopbackNetwork::openSocket(const std::string&, platform::Socket::Events events) {
    return std::make_unique<Pipe>(*this, std::move(events));
}

}  // namespace quorvale::test

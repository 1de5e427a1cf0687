/*
 * Serves a single HTTP request per connection: reads it under a deadline, decides what becomes of
 * it, and ends the connection with the answer. The pending read or write keeps the exchange alive,
 * so it goes, and its socket with it, once neither is left. The ticket's callback and the deadline
 * hold weak references and do no more than close the socket, which makes the pending operation
 * fail. An upgrade hands socket, address and ticket on to the WebSocket side, and the exchange
 * then ends without an answer of its own.
 */
#include "server/net/http_exchange.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <memory>
#include <utility>

#include "platform/backend/web_paths.h"
#include "platform/string_tools.h"
#include "server/guard.h"
#include "server/net/hang_up.h"
#include "server/net/socket_peer.h"

namespace quorvale::server {
namespace {

namespace http = boost::beast::http;

// In bytes. A longer header makes the read fail, which onRead answers with status 400.
constexpr std::uint32_t kLongestHeader = 8 * 1024;

// The body is the standard phrase of the status: payload_too_large gives 413 with "Payload Too
// Large".
HttpResponse failure(http::status status) {
    return {.status = static_cast<int>(status), .body = std::string(http::obsolete_reason(status))};
}

// A proxy adds the address that it saw at the very end; what stands before that is the caller's claim.
std::optional<std::string> forwardedAddress(const RawRequest& request) {
    const auto [first, end] = request.equal_range("X-Forwarded-For");
    if (first == end) return std::nullopt;
    // If the header occurs more than once, its last occurrence counts. From "a, b" the split
    // leaves " b", and the trim "b".
    const std::string last = platform::split(std::string(std::prev(end)->value()), ',').back();
    ErrorCode error;
    const asio::ip::address address = asio::ip::make_address(platform::trim(last), error);
    if (error) return std::nullopt;
    // Written out anew from the parsed address, so that different spellings of one IPv6 address
    // count as the same.
    return address.to_string();
}

class HttpExchange : public std::enable_shared_from_this<HttpExchange> {
public:
    HttpExchange(HostParts host, Caller caller)
        : host_(host), caller_(std::move(caller)), deadline_(caller_.socket.get_executor()) {
        parser_.header_limit(kLongestHeader);
        parser_.body_limit(host.settings.gateway.limits.http_body_bytes);
    }

    // Needs a shared pointer to own the exchange already, which is why the constructor can't do
    // this.
    void start() {
        caller_.ticket->onClose([weak = weak_from_this()] {
            ErrorCode ignored;
            if (const auto self = weak.lock()) self->caller_.socket.close(ignored);
        });
        // Set once for the whole exchange: a slow request leaves less time for sending the answer.
        deadline_.expires_after(host_.settings.sockets.handshake_wait);
        deadline_.async_wait([weak = weak_from_this()](ErrorCode error) {
            if (const auto self = weak.lock()) self->caller_.socket.close(error);
        });
        http::async_read(caller_.socket, buffer_, parser_,
                         [self = shared_from_this()](ErrorCode error, std::size_t) { self->onRead(error); });
    }

private:
    void onRead(ErrorCode error) {
        // Told apart from the other errors, so that the caller learns that the body was too large
        // and not malformed.
        if (error == http::error::body_limit) return respond(failure(http::status::payload_too_large));
        if (error) return respond(failure(http::status::bad_request));

        // Nobody waits for the answer: the request is not carried out.
        if (hasHungUp(caller_.socket)) {
            caller_.socket.close(error);
            return;
        }

        const RawRequest& request = parser_.get();
        // Before the choice between HTTP and WebSocket, so that both are counted by the forwarded
        // address, and a WebSocket is handed on with it.
        if (host_.settings.behind_proxy && !countForwarded(request)) {
            return respond(
                HttpResponse::refusal(HttpStatus::kTooManyRequests, "Too many connections from your address."));
        }
        // The whole target has to match: with a query behind the path, the request goes to the
        // gateway as plain HTTP.
        if (std::string_view(request.target()) == platform::web_path::kSocket &&
            boost::beast::websocket::is_upgrade(request)) {
            // The request stays in the parser of this exchange, so it is valid during this call.
            // The deadline goes with the exchange and doesn't reach the moved socket.
            return serveWebSocket(host_, std::move(caller_), request);
        }
        respond(answerTo(request));
    }

    HttpResponse answerTo(const RawRequest& request) {
        // Timed events that are due run first, unless the clock is resting, so that the request
        // meets an up-to-date world.
        host_.pacer.catchUp();
        HttpResponse answer;
        const auto handled = guarded([&] {
            answer = host_.gateway.handleHttp({.method = std::string(request.method_string()),
                                               .target = std::string(request.target()),
                                               .body = request.body(),
                                               .address = caller_.address});
        });
        return handled ? answer : HttpResponse::failure(handled.error());
    }

    void respond(HttpResponse answer) {
        response_.result(static_cast<unsigned>(answer.status));
        response_.set(http::field::content_type, answer.content_type);
        response_.set(http::field::cache_control, "no-store");
        response_.set("X-Content-Type-Options", "nosniff");
        response_.keep_alive(false);
        // Taken before the body is moved away below. A HEAD request thus learns the length that
        // the body would have, and gets no body.
        response_.content_length(answer.body.size());
        if (parser_.get().method() != http::verb::head) response_.body() = std::move(answer.body);
        http::async_write(caller_.socket, response_, [self = shared_from_this()](ErrorCode error, std::size_t) {
            // Ends the sending side after the last byte. The socket itself closes with the
            // exchange, when this handler lets go of it.
            self->caller_.socket.shutdown(TcpSocket::shutdown_send, error);
        });
    }

    // Until now the connection was counted as the proxy's, which speaks for many; one that names no address stays so.
    bool countForwarded(const RawRequest& request) {
        const auto forwarded = forwardedAddress(request);
        if (!forwarded) return true;
        caller_.address = *forwarded;
        const SocketLimits& limits = host_.settings.sockets;
        return host_.connections.moveTo(*caller_.ticket, caller_.address,
                                        {limits.connections_per_address, limits.connections_per_48});
    }

    HostParts host_;
    // Stands before the deadline, which takes its executor from this socket during construction.
    Caller caller_;
    RealTimer deadline_;
    boost::beast::flat_buffer buffer_;
    http::request_parser<http::string_body> parser_;
    http::response<http::string_body> response_;
};

}  // namespace

void serveHttp(HostParts host, Caller caller) {
    std::make_shared<HttpExchange>(host, std::move(caller))->start();
}

}  // namespace quorvale::server

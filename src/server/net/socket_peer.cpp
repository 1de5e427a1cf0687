/*
 * Carries one WebSocket between a game and the gateway. After the handshake the peer is made known
 * to the gateway, and then reads one frame at a time, each handed over before the next read
 * begins. Outgoing frames wait in a queue with one write under way at a time, and the end of each
 * write starts the next. A close from this side lets the queue drain first, while a drop closes
 * the socket at once and leaves the rest to the failing operations.
 */
#include "server/net/socket_peer.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <memory>

#include "platform/log.h"
#include "server/guard.h"
#include "server/net/hang_up.h"

namespace quorvale::server {
namespace {

namespace websocket = boost::beast::websocket;

// Kept alive by its pending operations. While the gateway knows it, a read is always among them, and the failure of
// that read is the one place where a lost connection is reported.
class SocketPeer : public Peer, public Backlog::Reader, public std::enable_shared_from_this<SocketPeer> {
public:
    SocketPeer(HostParts host, Caller caller)
        : host_(host),
          address_(std::move(caller.address)),
          ticket_(std::move(caller.ticket)),
          stream_(std::move(caller.socket)),
          closing_deadline_(stream_.get_executor()) {
        const SocketLimits& limits = host.settings.sockets;
        stream_.set_option(websocket::stream_base::timeout{
            .handshake_timeout = limits.handshake_wait, .idle_timeout = limits.silence, .keep_alive_pings = true});
        stream_.read_message_max(host.settings.gateway.limits.frame_bytes);
        // Each queued frame goes out as one WebSocket frame, not in pieces.
        stream_.auto_fragment(false);
    }
    ~SocketPeer() { host_.backlog.forget(*this); }

    void accept(const RawRequest& upgrade) {
        // A weak reference, since the peer owns the ticket: a shared one kept there would hold the
        // peer alive for good.
        ticket_->onClose([weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->drop();
        });
        stream_.async_accept(upgrade, [self = shared_from_this()](ErrorCode error) {
            if (error) return;
            // Set before the call, which withGateway would otherwise skip.
            self->known_to_gateway_ = true;
            self->withGateway([&](Gateway& gateway) { gateway.connect(*self, self->address_); });
            // Also after a failed connect has dropped the socket: this read then fails, and so
            // tells the gateway that the peer is gone.
            self->read();
        });
    }

    void send(std::string frame) override {
        // Once a closing has begun, or the socket is closed, frames are discarded without a word.
        if (close_code_ || !stream_.next_layer().is_open()) return;
        host_.pacer.countFrame();
        queued_bytes_ += frame.size();
        if (queued_bytes_ > host_.settings.gateway.limits.queued_bytes) return drop();
        queue_.push_back(std::move(frame));
        // A size of one means that no write was under way. With more, the end of the current write
        // takes up this frame.
        if (queue_.size() == 1) writeNext();
        // Last, since it may drop this peer.
        host_.backlog.hold(*this, queued_bytes_);
    }

    void close() override {
        // The gateway has let go of the peer itself, so it gets no closed call for it afterwards.
        known_to_gateway_ = false;
        closeAfterQueue(websocket::close_code::normal);
    }

    std::size_t unsent() const override { return queued_bytes_; }

    void signedIn() override { ticket_->signedIn(); }

    void fellBehind(std::size_t held_in_all) override {
        platform::logWarning("dropped the connection of ", address_, ", which had not taken ", queued_bytes_,
                             " bytes, while the slow readers held ", held_in_all, " in all");
        drop();
    }

private:
    void read() {
        stream_.async_read(incoming_, [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (!error) return self->onFrame();
            self->leaveGateway();
            self->drop();
        });
    }

    // A frame that its game sent before it gave up and left is not taken up: what the player saw fail doesn't happen.
    void onFrame() {
        if (hasHungUp(stream_.next_layer())) {
            leaveGateway();
            return drop();
        }
        if (stream_.got_binary()) {
            // Clears the flag, so the binary frame is neither handed over below nor followed by
            // another read.
            leaveGateway();
            closeAfterQueue(websocket::close_code::unknown_data);
        }
        const std::string_view frame(static_cast<const char*>(incoming_.data().data()), incoming_.size());
        withGateway([&](Gateway& gateway) { gateway.received(*this, frame); });
        // Not earlier: the frame handed to the gateway is a view into this buffer.
        incoming_.clear();
        // False if the gateway closed the peer while it handled the frame. After a rule that threw
        // it is still true, and the read on the closed socket reports the loss.
        if (known_to_gateway_) read();
    }

    void leaveGateway() {
        withGateway([&](Gateway& gateway) { gateway.closed(*this); });
        // After the call, which needs the flag still set. From here on a second report is skipped.
        known_to_gateway_ = false;
    }

    // A rule that throws costs the connection that set it off, and no other.
    template <typename Call>
    void withGateway(const Call& call) {
        host_.pacer.catchUp();
        // The flag is tested after catchUp, so that a close by an event that ran there is
        // respected.
        if (known_to_gateway_ && !guarded([&] { call(host_.gateway); })) drop();
    }

    void writeNext() {
        if (queue_.empty()) {
            // The closing handshake waits for an empty queue, so that what was sent before the
            // close still arrives.
            if (close_code_) stream_.async_close(*close_code_, [self = shared_from_this()](ErrorCode) {});
            return;
        }
        // The buffer points into the front of the queue, which therefore stays there until the
        // write has ended. Adding frames at the back of a deque doesn't move it.
        stream_.async_write(asio::buffer(queue_.front()), [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return self->drop();
            self->queued_bytes_ -= self->queue_.front().size();
            self->queue_.pop_front();
            // A dropped peer has been forgotten by the backlog, and must not be entered there
            // again.
            if (self->stream_.next_layer().is_open()) self->host_.backlog.hold(*self, self->queued_bytes_);
            self->writeNext();
        });
    }

    void closeAfterQueue(websocket::close_code code) {
        // The first code stands, and the deadline isn't extended by a later call.
        if (close_code_) return;
        close_code_ = code;
        // Covers both the frames still queued and the closing handshake, so a peer that stops
        // reading can't hold the connection open.
        closing_deadline_.expires_after(host_.settings.sockets.handshake_wait);
        closing_deadline_.async_wait([weak = weak_from_this()](ErrorCode) {
            if (const auto self = weak.lock()) self->drop();
        });
        // With frames still queued, the end of the last write gets to the closing instead.
        if (queue_.empty()) writeNext();
    }

    // Makes every pending operation fail.
    void drop() {
        host_.backlog.forget(*this);
        ErrorCode ignored;
        stream_.next_layer().close(ignored);
    }

    HostParts host_;
    std::string address_;
    ConnectionCount::Ticket ticket_;
    websocket::stream<TcpSocket, /*deflateSupported=*/false> stream_;
    RealTimer closing_deadline_;
    boost::beast::flat_buffer incoming_;
    std::deque<std::string> queue_;  // Its front is being written.
    std::size_t queued_bytes_ = 0;
    bool known_to_gateway_ = false;
    std::optional<websocket::close_code> close_code_;
};

}  // namespace

void serveWebSocket(HostParts host, Caller caller, const RawRequest& upgrade) {
    std::make_shared<SocketPeer>(host, std::move(caller))->accept(upgrade);
}

}  // namespace quorvale::server

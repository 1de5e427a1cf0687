/*
 * Puts a tap between each socket and the loopback network, so that the audit and the traffic
 * record see frames on their way. A frame for the game is checked and read before the game
 * receives it. A frame for the server is read first, and if its messages only move goods, the
 * audit's two mint checks are scheduled around its delivery. Both ways share one table of rooms,
 * which the join requests fill and by which later messages are filed.
 */
#include "simulation/wiretap.h"

#include <algorithm>

#include "platform/backend/wire.h"

namespace quorvale::test {

namespace wire = platform::wire;

class Wiretap::Tap : public platform::Socket, private platform::Owner {
public:
    Tap(Wiretap& network, const std::string& url, Events events) : network_(network) {
        // The lambda holds a copy of the old callback, since this assignment replaces it.
        events.received = [this, received = events.received](const std::string& frame) {
            network_.audit_.checkReply(frame);
            read(Traffic::Way::kToGame, frame);
            received(frame);
        };
        // The qualified name avoids the virtual call, which would come back to Wiretap::openSocket
        // and make taps without end.
        socket_ = network.LoopbackNetwork::openSocket(url, std::move(events));
    }

    // Events that are due together run in the order in which they were set, so nothing comes between these three.
    void send(const std::string& frame) override {
        Audit& audit = network_.audit_;
        const std::vector<platform::Message> messages = read(Traffic::Way::kToServer, frame);
        // all_of is true for an empty list, so a frame without messages has to be ruled out first.
        const bool watched = !messages.empty() && std::ranges::all_of(messages, Audit::onlyMovesGoods);
        if (watched) network_.clock_.after(*this, network_.latency, [&audit] { audit.noteMints(); });
        socket_->send(frame);
        if (watched) network_.clock_.after(*this, network_.latency, [&audit, frame] { audit.checkMintsAfter(frame); });
    }

private:
    // The frame's messages; none if it also joins a room, which may run any task.
    std::vector<platform::Message> read(Traffic::Way way, const std::string& frame) {
        std::vector<platform::Message> messages;
        bool joins = false;
        // A frame that can't be decoded counts as one without packets.
        for (const wire::Packet& packet : wire::decodeFrame(frame).value_or(std::vector<wire::Packet>())) {
            if (const auto* request = std::get_if<wire::Request>(&packet)) {
                const auto* join = std::get_if<platform::JoinRequest>(&request->body);
                // The request's id is the channel of the room's later messages.
                if (join) rooms_[request->id] = parseRoomType(join->room_type).value_or(RoomType::kTask);
                joins = joins || join;
            } else if (const auto* room = std::get_if<wire::RoomMessage>(&packet)) {
                if (network_.traffic_) network_.traffic_->note(way, rooms_[room->channel], room->message);
                messages.push_back(room->message);
            }
        }
        // The messages have been noted by now; emptying the list only keeps send() from watching
        // this frame.
        if (joins) messages.clear();
        return messages;
    }

    Wiretap& network_;
    std::map<wire::Id, RoomType> rooms_;
    std::unique_ptr<platform::Socket> socket_;
};

Wiretap::Wiretap(TestServer& server, Audit& audit, Traffic* traffic, platform::Duration delay)
    : LoopbackNetwork(server), clock_(server.clock()), audit_(audit), traffic_(traffic) {
    latency = delay;
}

std::unique_ptr<platform::Socket> Wiretap::openSocket(const std::string& url, platform::Socket::Events events) {
    return std::make_unique<Tap>(*this, url, std::move(events));
}

}  // namespace quorvale::test

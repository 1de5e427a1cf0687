#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/json.h"

// The frames of docs/protocol.md, for both ends of the socket. A frame is a JSON array of packets.
namespace quorvale::platform::wire {

// The game numbers its requests. A joined room goes by the number of the request that joined it: its channel.
using Id = std::uint32_t;

struct ListRooms {
    std::string room_type;
};
struct Load {
    std::string table;
    std::string key;
};
struct LoadVault {};
struct LoadPlayerObject {};

struct Request {
    using Body = std::variant<Credentials, JoinRequest, ListRooms, Load, RangeQuery, LoadVault, LoadPlayerObject>;

    Id id = 0;
    Body body;
};

struct Answer {
    Id id = 0;
    Result<Json> result;
};

struct RoomMessage {
    Id channel = 0;
    Message message;
};

// From the game: it leaves. From the server: the player is out.
struct Close {
    Id channel = 0;
};

using Packet = std::variant<RoomMessage, Close, Request, Answer>;

// Nothing if any of the frame is malformed. A message with a number that is no 32-bit integer where one is due is
// left out: it is dropped, and the rest of the frame stands.
std::optional<std::vector<Packet>> decodeFrame(std::string_view frame);

// All of a message's packet that doesn't depend on who receives it.
class EncodedMessage {
public:
    explicit EncodedMessage(const Message& message);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Gathers packets into a frame.
class FrameWriter {
public:
    FrameWriter& add(Id channel, const EncodedMessage& message);
    FrameWriter& add(const RoomMessage& packet) { return add(packet.channel, EncodedMessage(packet.message)); }
    FrameWriter& add(const Close& packet);
    FrameWriter& add(const Request& packet);
    FrameWriter& add(const Answer& packet);

    bool empty() const { return text_.empty(); }
    std::size_t size() const { return text_.size(); }
    // The frame; the writer is empty again.
    std::string take();

private:
    std::string& beginPacket();

    std::string text_;
};

template <typename OnePacket>
std::string frameOf(const OnePacket& packet) {
    return FrameWriter().add(packet).take();
}

// The results of the requests that are answered with more than a record. Reading skips what doesn't fit.
Json writeUserId(std::string_view user_id);
std::string readUserId(const Json& result);
Json writeRooms(const std::vector<RoomInfo>& rooms);
std::vector<RoomInfo> readRooms(const Json& result);
Json writeVault(const Vault& vault);
Vault readVault(const Json& result);

}  // namespace quorvale::platform::wire

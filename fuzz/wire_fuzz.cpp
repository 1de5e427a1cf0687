/*
 * Decodes the input as a frame, hands room messages and answers to the readers of their content,
 * then encodes the packets and decodes them again. Input that is refused, or holds no packets,
 * ends the run early.
 */
#include <string>
#include <variant>
#include <vector>

#include "common/city_player.h"
#include "fuzz.h"
#include "platform/backend/wire.h"

namespace quorvale::fuzz {
namespace {

using namespace platform::wire;

std::string encode(const std::vector<Packet>& packets) {
    FrameWriter writer;
    for (const Packet& packet : packets) std::visit([&](const auto& one) { writer.add(one); }, packet);
    return writer.take();
}

void readContent(const Packet& packet) {
    if (const auto* room = std::get_if<RoomMessage>(&packet)) CityPlayerRecord::readAll(room->message);
    if (const auto* answer = std::get_if<Answer>(&packet); answer && answer->result) {
        readUserId(*answer->result);
        readRooms(*answer->result);
        for (const auto& [code, count] : readVault(*answer->result).items)
            require(count > 0, "a vault lists only what it has");
    }
}

}  // namespace

void tryInput(std::string_view input) {
    const auto packets = decodeFrame(input);
    if (!packets || packets->empty()) return;
    for (const Packet& packet : *packets) readContent(packet);

    // The input may spell the same packets differently, so the reference is this first encoding:
    // the second must match it byte for byte.
    const std::string frame = encode(*packets);
    const auto again = decodeFrame(frame);
    require(again && again->size() == packets->size(), "what was read can be written and read again");
    require(encode(*again) == frame, "passing a frame on doesn't change it");
}

}  // namespace quorvale::fuzz

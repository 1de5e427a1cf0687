#include "simulation/caller.h"

#include <algorithm>

#include "common/messages/shell.h"

namespace quorvale::test {

namespace wire = platform::wire;

Caller::Caller(TestServer& server, Audit& audit, server::Login login, platform::Duration latency)
    : network_(server, audit, nullptr, latency), login_(std::move(login)), game_id_(server.realm().settings.game_id) {}

void Caller::connect() {
    if (std::exchange(connected_, true)) return;
    socket_ = network_.openSocket(kTestServerUrl, {.received = std::bind_front(&Caller::receive, this), .lost = [this] {
                                                       connected_ = false;
                                                       channels_.clear();
                                                   }});
    ask(platform::Credentials{game_id_, "public", login_.token});
}

void Caller::ask(wire::Request::Body request) {
    connect();
    sendFrame(wire::frameOf(wire::Request{++last_id_, std::move(request)}));
}

void Caller::join(RoomType type, std::string_view lobby, platform::Fields join_data) {
    const auto room = type == RoomType::kTask ? std::nullopt : std::optional(roomIdOf(lobby, type));
    ask(platform::JoinRequest{room, std::string(roomTypeWord(type)), true, {}, std::move(join_data)});
    channels_[type] = last_id_;
    if (type == RoomType::kLobby) send(type, platform::Message::of(msg::kStart));
}

void Caller::send(RoomType type, const platform::Message& message) {
    sendFrame(frameOf(type, message));
}

void Caller::sendFrame(const std::string& frame) {
    connect();
    socket_->send(frame);
}

std::string Caller::frameOf(RoomType type, const platform::Message& message) const {
    return wire::frameOf(wire::RoomMessage{isIn(type) ? channels_.at(type) : 0, message});
}

void Caller::leave(RoomType type) {
    if (const auto room = channels_.extract(type)) sendFrame(wire::frameOf(wire::Close{room.mapped()}));
}

void Caller::hangUp() {
    network_.dropSockets();
}

void Caller::receive(const std::string& frame) {
    const auto forget = [this](wire::Id id) {
        std::erase_if(channels_, [id](const auto& room) { return room.second == id; });
    };
    const std::vector<wire::Packet> packets = wire::decodeFrame(frame).value();
    for (const wire::Packet& packet : packets) {
        if (const auto* close = std::get_if<wire::Close>(&packet)) forget(close->channel);
        if (const auto* answer = std::get_if<wire::Answer>(&packet); answer && !answer->result) forget(answer->id);
        if (const auto* said = std::get_if<wire::RoomMessage>(&packet)) heard.emit(said->message);
    }
}

}  // namespace quorvale::test

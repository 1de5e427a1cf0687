/*
 * Turns the platform's calls, which answer through a callback, into plain calls that return a
 * result. Each call runs whatever the clock has due at this moment, and the answer has to be among
 * it. The constructor signs in and so gets the client that the later calls go through. Joined
 * rooms are kept by type, one of each, and their messages go to one log under the same type.
 */
#include "support/bot.h"

#include <stdexcept>

#include "common/messages/shell.h"
#include "platform/json.h"

namespace quorvale::test {
namespace {

using platform::Json;
using platform::Reply;
using platform::Result;

// Makes an error throw, for steps without which a test can't go on.
template <typename T>
T valueOf(Result<T> result) {
    if (!result) throw std::runtime_error(result.error().text);
    return std::move(*result);
}

}  // namespace

template <typename T>
Result<T> Bot::await(const std::function<void(Reply<T>)>& ask) {
    settle();  // A loss that has yet to be noticed would fail the request.
    // Shared with the callback, so that an answer after this function has returned still has a
    // place to go. If none has come by the second settle(), the caller gets the error "no answer".
    const auto outcome = std::make_shared<Result<T>>(platform::Error{"no answer"});
    ask([outcome](const Result<T>& result) { *outcome = result; });
    settle();
    return *outcome;
}

// The members are built in the order of their declaration: the backend needs the network, and the
// client the backend. The first client only fills the member until the signed-in one replaces it.
Bot::Bot(server::Login login, TestServer& server)
    : server_(server),
      login_(std::move(login)),
      network_(server),
      backend_(server.clock(), network_, kTestServerUrl),
      client_(backend_) {
    const platform::Credentials credentials{server.realm().settings.game_id, "public", login_.token};
    client_ = valueOf(await<platform::Client>([&](auto reply) { backend_.authenticate(credentials, *this, reply); }));
}

Result<> Bot::join(const platform::JoinRequest& request) {
    // A word that names no room type files the room under kTask, so a test can still ask to join
    // it.
    const RoomType type = parseRoomType(request.room_type).value_or(RoomType::kTask);
    return await<std::monostate>([&](Reply<> reply) {
        client_.createJoinRoom(request, *this, [this, type, reply](const Result<platform::Connection>& room) {
            if (!room) return reply(room.error());
            // A second room of the same type takes the place of the first here.
            rooms_[type] = *room;
            room->onMessage(*this, [this, type](const platform::Message& message) { received.add(type, message); });
            // Answers last, so that the room is kept and listened to by the time join() returns.
            reply({});
        });
    });
}

Result<> Bot::join(RoomType type, std::string_view lobby_key, const platform::Fields& join_data) {
    return join({roomIdOf(lobby_key, type), std::string(roomTypeWord(type)), true, {}, join_data});
}

void Bot::enterLobby(std::string_view lobby_key) {
    // All three joins must succeed before the start is sent; the first refusal throws, and the
    // rest is left undone.
    for (const RoomType type : {RoomType::kMiniGame, RoomType::kLobby, RoomType::kMarketplace}) {
        valueOf(join(type, lobby_key));
    }
    send(RoomType::kLobby, msg::kStart);
}

void Bot::runTask(std::string_view task, platform::Fields arguments) {
    arguments.emplace(join_key::kTask, std::string(task));
    valueOf(join({std::nullopt, std::string(roomTypeWord(RoomType::kTask)), false, {}, std::move(arguments)}));
}

void Bot::checkSignIn() {
    runTask(task::kCheckSignIn,
            {{std::string(join_key::kVerification), server_.realm().accounts.verificationOf(id())}});
}

void Bot::leave(RoomType type) {
    rooms_[type].disconnect();
    settle();
}

void Bot::dropConnection() {
    network_.dropSockets();
    settle();
}

void Bot::send(RoomType type, const platform::Message& message) {
    rooms_[type].send(message);
    settle();
}

Result<Json> Bot::load(std::string_view table, std::string_view key) {
    return await<Json>([&](auto reply) { client_.load(table, key, *this, reply); });
}

Result<Json> Bot::loadRange(const platform::RangeQuery& query) {
    return await<Json>([&](auto reply) { client_.loadRange(query, *this, reply); });
}

std::vector<platform::RoomInfo> Bot::listRooms(RoomType type) {
    return valueOf(await<std::vector<platform::RoomInfo>>(
        [&](auto reply) { client_.listRooms(roomTypeWord(type), *this, reply); }));
}

platform::Vault Bot::vault() {
    // client_.vault() gives what the client holds, so that is refreshed first.
    valueOf(await<std::monostate>([&](auto reply) { client_.refreshVault(*this, reply); }));
    return client_.vault();
}

void Bot::settle() {
    // Advancing by nothing runs what is due now, while anything set for later keeps waiting.
    server_.clock().advance(0s);
}

}  // namespace quorvale::test

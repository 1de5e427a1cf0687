/*
 * Turns a player's calls into wire requests on the Link and the answers into typed results.
 * Requests that want a reply go through one helper, which pairs the request with a function that
 * reads its answer. Copies of a Client share one state, so a refreshed vault shows in all of them.
 * The state holds the Link weakly, so a Client doesn't keep the connection to the server alive.
 */
#include "platform/backend/client.h"

#include "platform/backend/link.h"

namespace quorvale::platform {
namespace {

// Asks, and replies with what `read` makes of the answer.
template <typename T, typename Read>
void ask(const Client::State& client, wire::Request::Body body, const Owner& owner, Reply<T> reply, Read read) {
    // Once the Link is gone, the request is dropped and `reply` is not called.
    const auto link = client.link.lock();
    if (!link) return;
    const Callback<const Result<T>&> deliver(owner, std::move(reply));
    link->request(client.token, std::move(body), [deliver, read](wire::Id id, const Result<Json>& answer) {
        // `read` runs even if the owner has gone, because it is evaluated before `deliver` is
        // called. Joining a room and refreshing the vault rely on that.
        deliver(answer ? Result<T>(read(id, *answer)) : Result<T>(answer.error()));
    });
}

Json asItIs(wire::Id, const Json& answer) {
    return answer;
}

}  // namespace

std::int64_t Vault::count(std::string_view code) const {
    const auto found = items.find(code);
    return found == items.end() ? 0 : found->second;
}

// The token stays empty, which Link::request answers with an error.
Client::Client(Backend& backend) : state_(std::make_shared<State>(State{backend.link_})) {}

bool Client::signedIn() const {
    return !state_->token.empty();
}

const std::string& Client::connectUserId() const {
    return state_->user_id;
}

void Client::createJoinRoom(const JoinRequest& request, const Owner& owner, Reply<Connection> reply) const {
    const auto adopt = [link = state_->link, asker = owner.lifetime()](wire::Id channel, const Json&) {
        // The id of the join request becomes the room's channel. The room is registered before the
        // reply goes out, so handlers added there are in place for the next packet.
        const Connection room = link.lock()->adoptRoom(channel);
        if (!asker.alive()) room.disconnect();
        return room;
    };
    ask(*state_, request, owner, std::move(reply), adopt);
}

void Client::listRooms(std::string_view room_type, const Owner& owner, Reply<std::vector<RoomInfo>> reply) const {
    ask(*state_, wire::ListRooms{std::string(room_type)}, owner, std::move(reply),
        [](wire::Id, const Json& answer) { return wire::readRooms(answer); });
}

void Client::load(std::string_view table, std::string_view key, const Owner& owner, Reply<Json> reply) const {
    ask(*state_, wire::Load{std::string(table), std::string(key)}, owner, std::move(reply), asItIs);
}

void Client::loadRange(const RangeQuery& query, const Owner& owner, Reply<Json> reply) const {
    ask(*state_, query, owner, std::move(reply), asItIs);
}

void Client::loadPlayerObject() const {
    if (const auto link = state_->link.lock()) {
        link->request(state_->token, wire::LoadPlayerObject{}, [](wire::Id, const Result<Json>&) {});
    }
}

const Vault& Client::vault() const {
    return state_->vault;
}

void Client::refreshVault(const Owner& owner, Reply<> reply) const {
    // Capturing the shared state keeps it alive until the answer, and the vault is replaced before
    // the reply is delivered.
    ask(*state_, wire::LoadVault{}, owner, std::move(reply), [state = state_](wire::Id, const Json& answer) {
        state->vault = wire::readVault(answer);
        return std::monostate();
    });
}

}  // namespace quorvale::platform

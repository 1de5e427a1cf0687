#include "server/admission.h"

#include "common/refusals.h"
#include "platform/json.h"

namespace quorvale::server {
namespace {

// The room list shows every count out of this, and only for a lobby does it stop one short.
constexpr int kCityLimit = 45;

int placesIn(const Realm& realm, RoomType type, std::string_view lobby_key) {
    if (type == RoomType::kCity) return kCityLimit;
    const auto offsets = ConfigRecord::parse(realm.data("config")).online_users;
    const auto offset = offsets.find(lobby_key);
    return kLobbyLimit - (offset == offsets.end() ? 0 : offset->second);
}

}  // namespace

platform::Result<> admit(Realm& realm, const PlayerId& player, RoomType type, std::string_view lobby_key) {
    if (type == RoomType::kTask) return {};
    const PlayerRecord record = realm.players.find(player).value();
    if (record.isBanned()) return platform::Error{refusal::kBanned};

    // A player's older membership gives way to the new one, so it doesn't count.
    const Room* room = realm.rooms(type).find(lobby_key);
    const auto others = room ? std::ssize(room->members()) - (room->find(player) ? 1 : 0) : 0;
    if (others >= placesIn(realm, type, lobby_key)) return platform::Error{"Room Is Full"};

    const auto has_item = [&](const ItemCode& item) { return realm.ledger.count(Account::of(player), item) > 0; };
    const Lobby* lobby = findLobby(lobby_key);
    if (lobby && !lobby->admits(record.role, has_item)) return platform::Error{std::string(lobby->refusal)};
    return {};
}

}  // namespace quorvale::server

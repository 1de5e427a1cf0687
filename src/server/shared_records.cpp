/*
 * Registers loaders in the realm's tables; none of them looks at who is reading. The configuration
 * is built once, in the constructor, and then served as a fixed copy, while players and stored
 * records are looked up at each load, so that a change shows without publishing again. The loaders
 * refer to the realm, and some to this object, so both must outlive the loads.
 */
#include "server/shared_records.h"

#include "common/catalogue.h"
#include "common/tables.h"
#include "platform/json.h"

namespace quorvale::server {

using platform::Json;

SharedRecords::SharedRecords(Realm& realm) : realm_(realm) {
    ConfigRecord config = ConfigRecord::parse(realm.data("config"));
    // A value that the world's config already gives stays; lobbies and catalogue items just fill
    // the gaps.
    for (const Lobby& lobby : allLobbies()) config.online_users.try_emplace(std::string(lobby.key), 0);
    for (const auto& item : allItems()) config.items_value.try_emplace(item.code, platform::concat(item.value));
    // Nothing changes it while the server runs.
    realm.tables.publish(
        table::kGame, table::kConfigKey,
        [config = config.toJson()](const PlayerId&, const std::string&) { return std::make_optional(config); });

    realm.tables.publish(table::kPlayers, [&realm](const PlayerId&, const std::string& id) -> std::optional<Json> {
        const auto record = realm.players.find(id);
        if (!record) return std::nullopt;
        return std::make_optional(record->toJson());
    });
    realm.tables.publishIndex(table::kPlayers, table::kNameIndex, [&realm](const auto& start, int limit) {
        Json records = Json::array();
        for (const PlayerId& id : realm.players.namedFrom(start.value_or(""), limit)) {
            records.push_back(realm.players.find(id)->toJson());
        }
        return records;
    });

    publishStored(table::kPlayers, table::kAllPlayersKey, PlayersAllRecord().toJson());
    publishStored(table::kEvents, table::kOpenedTimesKey, Json::object());
}

void SharedRecords::publishStored(std::string_view table, std::string_view key, const Json& blank) {
    // Holds views of the table and key, whose text must last as long as the loader.
    realm_.tables.publish(table, key, [this, table, key, blank](const PlayerId&, const std::string&) {
        return std::make_optional(realm_.store.get(table, key).value_or(blank));
    });
}

}  // namespace quorvale::server

/*
 * Publishes the city's records to the games and answers the server's questions about places from
 * maps built of the same records. Each map is built when it is first asked for and kept by lobby
 * and place. Whether a building can be entered, and where its doorstep lies, is looked up among
 * the objects of that lobby's street map.
 */
#include "server/city/town.h"

#include <algorithm>

#include "common/tables.h"
#include "platform/json.h"

namespace quorvale::server {

using platform::Json;

Town::Town(Realm& realm) : data_(realm.data("city")) {
    const auto publish = [&](std::string_view table, std::string_view key, const Json& record) {
        // Holds a reference to the record, not a copy, so what is published here must be part of
        // data_, never a temporary.
        realm.tables.publish(table, key,
                             [&record](const PlayerId&, const std::string&) { return std::optional(record); });
    };
    publish(table::kCities, kCityMapKey, recordOf(kStreets));
    for (const auto& interior : data_.at("interiors").items()) {
        publish(table::kBuildings, interior.key(), interior.value());
    }
}

const CityMap& Town::mapOf(const std::string& lobby_key, std::string_view place) {
    // A std::map doesn't move its entries, so references handed out earlier stay good while
    // further maps are added.
    const auto [entry, is_new] = maps_.try_emplace({lobby_key, std::string(place)});
    if (is_new) entry->second = buildMap(CityMapRecord::parse(recordOf(place)), lobby_key);
    return entry->second;
}

bool Town::hasBuilding(const std::string& lobby_key, std::string_view place) {
    return findBuilding(lobby_key, place) != nullptr;
}

std::optional<Tile> Town::doorstepOf(const std::string& lobby_key, std::string_view place) {
    const PlacedObject* building = findBuilding(lobby_key, place);
    // A building whose doorstep can't be walked on gives none, just as a missing building does.
    if (!building || !mapOf(lobby_key, kStreets).graph.isWalkable(building->doorstep())) return std::nullopt;
    return building->doorstep();
}

const PlacedObject* Town::findBuilding(const std::string& lobby_key, std::string_view place) {
    const auto& objects = mapOf(lobby_key, kStreets).objects;
    const auto found = std::ranges::find_if(objects, [&](const PlacedObject& object) {
        return object.design->offers(ObjectAction::kEnter) && object.place() == place;
    });
    return found == objects.end() ? nullptr : &*found;
}

std::optional<Tile> Town::exitOf(std::string_view place) const {
    const Json& exit = platform::field(recordOf(place), "exit");
    if (exit.is_null()) return std::nullopt;
    // An exit of [3, 7] becomes Tile{3, 7}.
    return Tile{exit.at(0).get<int>(), exit.at(1).get<int>()};
}

const Json& Town::recordOf(std::string_view place) const {
    return isStreets(place) ? data_.at("streets") : platform::field(data_.at("interiors"), interiorKeyOf(place));
}

}  // namespace quorvale::server

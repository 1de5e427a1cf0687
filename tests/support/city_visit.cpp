/*
 * Opens a scripted game in the market city and plays the server's part there. The constructor
 * stores the streets and interiors as backend records before it opens the city, then greets the
 * player as number 1. After that, meet() and walk() send what the server would say.
 */
#include "support/city_visit.h"

#include "common/tables.h"
#include "platform/json.h"
#include "server/own_assets.h"

namespace quorvale::test {

using platform::Json;

CityMapBox& cityMap(const Game& game) {
    return game.top<MarketRoom>().mapBox();
}

void tapTile(const Game& game, Tile tile) {
    game.tapAt(cityMap(game).view().toScene(mapPointOf(tile)));
}

CityVisit::CityVisit(std::string_view streets, std::string_view lobby)
    : ScriptedGame({.coins = 12450}, {.lobby = lobby}) {
    const Json city = Json::parse(*server::ownAsset("world.json")).at("city");
    backend.setRecord(table::kCities, kCityMapKey, streets.empty() ? city.at("streets") : Json::parse(streets));
    for (const auto& interior : city.at("interiors").items()) {
        backend.setRecord(table::kBuildings, interior.key(), interior.value());
    }
    openMarketCity();
    // The number is sent unsigned here, but signed in walk().
    hear("hi", static_cast<std::uint32_t>(kOwnId), "cap", "", "cool", "", "", "sneakers", "", 3);
}

void CityVisit::meet(const CityPlayerRecord& other) {
    platform::Message message{"addp"};
    other.appendTo(message);
    receive(RoomType::kCity, message);
}

void CityVisit::walk(std::int32_t id, Tile to) {
    hear("goto", id, static_cast<std::uint32_t>(to.x), static_cast<std::uint32_t>(to.y));
}

void CityVisit::walkTo(Tile to) {
    walk(kOwnId, to);
    // Time passes in steps of 100 ms, so the clock may end up to one step after the arrival.
    for (const CityAvatar& own = cityMap(*this).ownAvatar(); own.isWalking();) advance(100ms);
}

}  // namespace quorvale::test

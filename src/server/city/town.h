#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/city_map.h"
#include "server/realm.h"

namespace quorvale::server {

// The street map and the interiors of the world's data: published to the games, and built as they build them.
class Town {
public:
    explicit Town(Realm& realm);

    // The place must be the streets, or one that hasBuilding admits.
    const CityMap& mapOf(const std::string& lobby_key, std::string_view place);
    bool hasBuilding(const std::string& lobby_key, std::string_view place);
    // Where one who leaves that building comes out. None for the streets.
    std::optional<Tile> doorstepOf(const std::string& lobby_key, std::string_view place);
    // The tile that leads back to the streets; they have none themselves.
    std::optional<Tile> exitOf(std::string_view place) const;

private:
    const PlacedObject* findBuilding(const std::string& lobby_key, std::string_view place);
    const platform::Json& recordOf(std::string_view place) const;

    const platform::Json& data_;
    std::map<std::pair<std::string, std::string>, CityMap> maps_;  // By lobby and place.
};

}  // namespace quorvale::server

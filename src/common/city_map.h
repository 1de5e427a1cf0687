#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/tile_graph.h"
#include "platform/geometry.h"
#include "platform/json_fwd.h"

// The maps of the market city, as the game and the server both see them.
namespace quorvale {

inline constexpr int kTileSize = 40;
// The key of the street map in its table; an interior's key is its design's id.
inline constexpr std::string_view kCityMapKey = "map";

// The middle of the tile, where a player stands.
constexpr platform::Point mapPointOf(Tile tile) {
    return {1.0 * kTileSize * tile.x, 1.0 * kTileSize * tile.y};
}

enum class ObjectAction { kEnter, kBuy, kMakeTrade, kJoinTrade };

struct ObjectOption {
    ObjectAction action;
    std::string_view label;
};

struct ObjectDesign {
    std::uint32_t id;
    std::string_view name;  // Of its plan in assets/city/.
    int columns;
    int rows;
    std::vector<ObjectOption> options;

    bool offers(ObjectAction action) const;
};

// Null for an unknown id.
const ObjectDesign* findDesign(std::int64_t id);

// What a building costs in the city of a lobby, in green cash. Only those cities that have a price have buildings.
struct PropertyPrice {
    std::int64_t amount;
    std::string_view text;
};
std::optional<PropertyPrice> propertyPriceIn(std::string_view lobby_key);

// A CityPlace is this for the streets, or what PlacedObject::place gives for the inside of a building.
inline constexpr std::string_view kStreets = "city";

inline bool isStreets(std::string_view place) {
    return place.starts_with('c');
}
// The key of the record of a building's place.
inline std::string interiorKeyOf(std::string_view place) {
    return std::string(place.substr(0, place.find('_')));
}

struct PlacedObject {
    const ObjectDesign* design;
    Tile tile;  // The top-left one of its footprint.

    std::string place() const;
    // The tile in front of its door, in the middle of its lowest row, where one who leaves it comes out.
    Tile doorstep() const { return {tile.x + design->columns / 2, tile.y + design->rows}; }
};

struct CityMapRecord {
    static constexpr int kDefaultExtent = 2000;
    static constexpr int kLargestExtent = 8000;

    // In points; 0 where the record names none.
    int width = 0;
    int height = 0;
    std::vector<PlacedObject> objects;
    int interior = 0;  // Which picture an interior shows.

    // Never fails: it bounds the size, and leaves out a row that is no object of a known design.
    static CityMapRecord parse(const platform::Json& record);
};

struct CityMap {
    TileGraph graph;
    std::vector<PlacedObject> objects;
};

// The record's map in the city of that lobby. An object that doesn't lie wholly on the grid is left out.
CityMap buildMap(const CityMapRecord& record, std::string_view lobby_key);

}  // namespace quorvale

/*
 * Turns a stored city map into a graph of tiles and the objects that stand on it.
 * CityMapRecord::parse reads the extents and object rows, dropping rows it cannot use; buildMap
 * then sizes the graph and blocks the tiles under each object that fits. Objects point to their
 * design in the constant table here, which lives as long as the program. The price table has a
 * second use: only a lobby listed in it gets its objects.
 */
#include "common/city_map.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::Json;

constexpr std::size_t kMostObjects = 1000;

const std::array<ObjectDesign, 7> kDesigns{{
    {1, "tree", 1, 1, {}},
    {2, "lamp", 1, 1, {}},
    {3, "townhouse", 8, 13, {{ObjectAction::kEnter, "Enter"}, {ObjectAction::kBuy, "Buy"}}},
    {4, "cafe", 8, 12, {{ObjectAction::kEnter, "Enter"}, {ObjectAction::kBuy, "Buy"}}},
    {5, "hotel", 10, 18, {{ObjectAction::kEnter, "enter"}}},
    {6, "hall", 20, 22, {{ObjectAction::kEnter, "enter"}}},
    {7, "stand", 3, 6, {{ObjectAction::kMakeTrade, "Make trade"}, {ObjectAction::kJoinTrade, "Join trade"}}},
}};

constexpr std::array<std::pair<std::string_view, PropertyPrice>, 5> kPrices{{
    {"quorvale", {500'000, "500,000 Greencash!"}},
    {"dashlingner", {300'000, "300,000 Greencash!"}},
    {"ebola", {300'000, "300,000 Greencash!"}},
    {"dealer", {350'000, "350,000 Greencash!"}},
    {"exchange", {350'000, "350,000 Greencash!"}},
}};

// Cut to a whole number, and small enough to calculate with.
int bounded(double number) {
    // Clamping comes first because converting a double outside the range of int is undefined. So
    // 3.9 becomes 3, and -20 becomes -1, which stays distinct from tile 0.
    return static_cast<int>(std::clamp<double>(number, -1, CityMapRecord::kLargestExtent));
}

int sizeField(const Json& record, std::string_view key) {
    // Missing and negative both become 0, which tilesAlong reads as the default extent.
    return std::max(0, bounded(platform::numberField(record, key).value_or(0)));
}

std::optional<PlacedObject> parseObject(const Json& row) {
    if (!row.is_array() || row.size() < 3) return std::nullopt;
    if (!row[0].is_number() || !row[1].is_number() || !row[2].is_number()) return std::nullopt;
    // The id is cut to a whole number too, so 3.7 finds design 3, the townhouse.
    const ObjectDesign* design = findDesign(bounded(row[0].get<double>()));
    if (!design) return std::nullopt;
    return PlacedObject{design, {bounded(row[1].get<double>()), bounded(row[2].get<double>())}};
}

int tilesAlong(int extent) {
    // The division rounds down and one tile is added, so an extent of exactly two tiles gives 3.
    return (extent == 0 ? CityMapRecord::kDefaultExtent : extent) / kTileSize + 1;
}

}  // namespace

bool ObjectDesign::offers(ObjectAction action) const {
    return std::ranges::find(options, action, &ObjectOption::action) != options.end();
}

const ObjectDesign* findDesign(std::int64_t id) {
    const auto found = std::ranges::find(kDesigns, id, &ObjectDesign::id);
    return found == kDesigns.end() ? nullptr : &*found;
}

std::optional<PropertyPrice> propertyPriceIn(std::string_view lobby_key) {
    for (const auto& [key, price] : kPrices) {
        if (key == lobby_key) return price;
    }
    return std::nullopt;
}

std::string PlacedObject::place() const {
    // A lamp at tile (4, 9) gives "2_4_9".
    return platform::concat(design->id, '_', tile.x, '_', tile.y);
}

CityMapRecord CityMapRecord::parse(const Json& record) {
    CityMapRecord map{.width = sizeField(record, "mWidth"),
                      .height = sizeField(record, "mHeight"),
                      .interior = sizeField(record, "bId")};
    if (const Json& rows = platform::field(record, "Objects"); rows.is_array()) {
        for (const Json& row : rows) {
            // Counts objects kept, not rows read: rows that parseObject turns down use up none of
            // the limit.
            if (map.objects.size() == kMostObjects) break;
            if (const auto object = parseObject(row)) map.objects.push_back(*object);
        }
    }
    return map;
}

CityMap buildMap(const CityMapRecord& record, std::string_view lobby_key) {
    CityMap map{.graph = TileGraph(tilesAlong(record.width), tilesAlong(record.height))};
    // Any other lobby gets a graph of its recorded size with nothing blocked by objects.
    if (!propertyPriceIn(lobby_key)) return map;
    for (const PlacedObject& object : record.objects) {
        // The last tile belongs to the object, hence the -1: 8 columns from x = 5 end at 12. With
        // both corners on the map the whole rectangle is; an object that sticks out is skipped
        // entirely, not cut.
        const Tile last{object.tile.x + object.design->columns - 1, object.tile.y + object.design->rows - 1};
        if (!map.graph.contains(object.tile) || !map.graph.contains(last)) continue;
        for (int x = object.tile.x; x <= last.x; ++x) {
            for (int y = object.tile.y; y <= last.y; ++y) map.graph.block({x, y});
        }
        map.objects.push_back(object);
    }
    return map;
}

}  // namespace quorvale

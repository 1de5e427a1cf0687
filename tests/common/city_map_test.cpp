/*
 * Builds maps from JSON text and checks that bad sizes fall back to a default and bad objects are
 * dropped instead of failing the map.
 */
#include "common/city_map.h"

#include <gmock/gmock.h>

#include "platform/json.h"

namespace quorvale::test {
namespace {

CityMap mapOf(std::string_view record, std::string_view lobby = "dealer") {
    return buildMap(CityMapRecord::parse(platform::Json::parse(record)), lobby);
}

TEST(CityMap, HasABoundedGridWhateverTheRecordSays) {
    // The sizes fit one point per 40 units plus one: 419.5 gives 10 + 1 = 11 and 240 gives 7,
    // while 1e300 stops at 201.
    const std::tuple<const char*, int, int> cases[] = {
        {"{}", 51, 51},
        {R"({"mWidth": 2000, "mHeight": 0})", 51, 51},
        {R"({"mWidth": 419.5, "mHeight": 240})", 11, 7},
        {R"({"mWidth": 1e300, "mHeight": -5})", 201, 51},
    };
    for (const auto& [record, columns, rows] : cases) {
        EXPECT_EQ(mapOf(record).graph.width(), columns) << record;
        EXPECT_EQ(mapOf(record).graph.height(), rows) << record;
    }
}

TEST(CityMap, BlocksTheFootprintsOfSoundObjectsWherePropertyIsSold) {
    // Just the last entry survives, with 10.9 cut to 10. It blocks 8 by 13 points, so the same
    // kind at column 44 would reach 44 + 7 = 51, past the last column, 50.
    const char* record =
        R"({"Objects": [[9, 1, 1], [3, 44, 0], [1, -1, 4], [1, 1e99, 0], [1, 2], "x", [3, 10.9, 10]]})";
    const CityMap map = mapOf(record);
    ASSERT_EQ(map.objects.size(), 1U);
    EXPECT_EQ(map.objects[0].place(), "3_10_10");
    for (int x = 0; x <= 50; ++x) {
        for (int y = 0; y <= 50; ++y)
            ASSERT_EQ(!map.graph.isWalkable({x, y}), x >= 10 && x <= 17 && y >= 10 && y <= 22);
    }

    const CityMap bare = mapOf(record, "viponly");
    EXPECT_TRUE(bare.objects.empty());
    EXPECT_TRUE(bare.graph.isWalkable({10, 10}));
}

}  // namespace
}  // namespace quorvale::test

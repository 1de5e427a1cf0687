/*
 * Pins the routes of searchPath and the back-to-front order of depthOrder. Small maps written as
 * text give routes that can be followed by hand, and random maps then compare searchPath with a
 * slow search kept here. Whole routes are compared, so an equally short one over other tiles
 * fails.
 */
#include "trade/city/path_search.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/random_source.h"
#include "trade/city/depth_order.h"

namespace quorvale::test {
namespace {

using Path = std::vector<Tile>;
using testing::ElementsAre;

// Row 0 is y = 0 and a '#' blocks its tile. The width comes from the first row, so there must be
// one, and no later row may be shorter.
TileGraph graphOf(const std::vector<std::string>& rows) {
    TileGraph graph(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < graph.height(); ++y) {
        for (int x = 0; x < graph.width(); ++x) {
            if (rows[y][x] == '#') graph.block({x, y});
        }
    }
    return graph;
}

// The search with plain lists and no heap: slow, but its order of ties can be read off.
Path searchWithLists(const TileGraph& graph, Tile from, Tile to) {
    struct Entry {
        Tile tile;
        double cost;
        Path path;
    };
    // A diagonal step costs about 1.41 yet can cut this sum by 2, so the estimate may be too high
    // and the route found need not be the shortest.
    const auto distance = [&](const Entry& entry) {
        return std::abs(entry.tile.x - to.x) + std::abs(entry.tile.y - to.y);
    };
    std::vector<Entry> open{{from, 0, {}}};
    std::vector<Entry> closed;
    while (!open.empty()) {
        // Of equal sums min_element takes the first, which is the one that entered the list
        // earlier.
        const auto best = std::ranges::min_element(open, {}, [&](const Entry& e) { return e.cost + distance(e); });
        const Entry entry = closed.emplace_back(*best);
        open.erase(best);
        if (entry.tile == to) return entry.path;
        // This order settles ties: left, right, up, down, then the diagonals.
        for (const Tile by : Path{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
            const Tile tile{entry.tile.x + by.x, entry.tile.y + by.y};
            // A diagonal step needs both tiles beside it free, so no corner is cut. For a straight
            // step the two extra checks fall on the new tile and the current one.
            if (!graph.isWalkable(tile) || !graph.isWalkable({tile.x, entry.tile.y}) ||
                !graph.isWalkable({entry.tile.x, tile.y}) ||
                std::ranges::find(closed, tile, &Entry::tile) != closed.end()) {
                continue;
            }
            Entry next{tile, entry.cost + std::sqrt(by.x * by.x + by.y * by.y), entry.path};
            next.path.push_back(tile);
            // A cheaper way replaces the entry where it stands, so it keeps its turn among ties;
            // an equal one changes nothing.
            const auto known = std::ranges::find(open, tile, &Entry::tile);
            if (known == open.end()) {
                open.push_back(next);
            } else if (next.cost < known->cost) {
                *known = next;
            }
        }
    }
    // The goal was not reached, so this gives the route to the closest tile visited. In "...#."
    // from x = 0 to x = 4 that is x = 2, at distance 2. The start is in closed, so the list is not
    // empty.
    return std::ranges::min_element(closed, {}, distance)->path;
}

TEST(PathSearch, GoesRoundWhatIsInTheWay) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        Tile from;
        Tile to;
        Path path;
    } cases[] = {
        {"diagonals first", {"....", "...."}, {0, 0}, {3, 1}, {{1, 1}, {2, 1}, {3, 1}}},
        {"no cut corner", {".#", ".."}, {0, 0}, {1, 1}, {{0, 1}, {1, 1}}},
        {"left before right", {"...", ".#.", "..."}, {1, 0}, {1, 2}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}}},
        {"up before down", {"...", ".#.", "..."}, {0, 1}, {2, 1}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}}},
        {"as near as it gets", {"...#."}, {0, 0}, {4, 0}, {{1, 0}, {2, 0}}},
        {"already nearest", {"...#."}, {2, 0}, {4, 0}, {}},
        {"already there", {".."}, {1, 0}, {1, 0}, {}},
        {"from off the map", {".."}, {7, 7}, {1, 0}, {}},
    };
    for (const auto& one : cases) EXPECT_EQ(searchPath(graphOf(one.rows), one.from, one.to), one.path) << one.what;
}

TEST(PathSearch, BreaksTiesAsThePlainSearchDoes) {
    platform::RandomSource random(7);
    const auto any_tile = [&] {
        return Tile{static_cast<int>(random.real(0, 14)), static_cast<int>(random.real(0, 11))};
    };
    for (int round = 0; round < 400; ++round) {
        TileGraph graph(14, 11);
        // Walls may fall on one tile twice, so a map has at most 69 blocked tiles.
        for (int wall = 0; wall < round % 70; ++wall) graph.block(any_tile());
        const Tile from = any_tile();
        const Tile to = any_tile();
        // The goal may still be a wall, so the fallback to the nearest tile is compared too.
        if (!graph.isWalkable(from)) continue;
        ASSERT_EQ(searchPath(graph, from, to), searchWithLists(graph, from, to)) << "round " << round;
    }
}

TEST(DepthOrder, PutsInFrontWhatNothingCovers) {
    // The house spans columns 10 to 17 and rows 10 to 22, so x = 9, x = 18, y = 9 and y = 23 lie
    // just outside it.
    const Footprint house{10, 10, 8, 13};
    const struct {
        const char* what;
        Footprint back;
        Footprint front;
    } cases[] = {
        {"below a house", house, {12, 23}},  {"above a house", {12, 9}, house}, {"right of a house", {18, 15}, house},
        {"left of a house", house, {9, 15}}, {"on one row", {5, 3}, {4, 3}},    {"in one column", {4, 2}, {4, 3}},
    };
    for (const auto& one : cases) {
        EXPECT_THAT(depthOrder(std::array{one.back, one.front}), ElementsAre(0, 1)) << one.what;
        EXPECT_THAT(depthOrder(std::array{one.front, one.back}), ElementsAre(1, 0)) << one.what;
    }
    // Two on one tile cover each other, and still get their places.
    EXPECT_THAT(depthOrder(std::vector<Footprint>{{9, 15}, house, {9, 15}, {12, 9}}), ElementsAre(3, 1, 2, 0));
}

}  // namespace
}  // namespace quorvale::test

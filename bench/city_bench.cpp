#include <algorithm>

#include "bench.h"
#include "platform/string_tools.h"
#include "support/city_visit.h"
#include "support/item_samples.h"
#include "trade/city/path_search.h"

namespace quorvale::test {
namespace {

constexpr int kSide = 51;
constexpr int kWalkers = 44;
constexpr int kFrames = 1440;

// A goal that is walled in makes the search visit every tile; fences with a gap at alternate ends mislead it on the
// way.
MEASURE(PathSearch) {
    constexpr int kLast = kSide - 1;
    double worst = 0;
    for (const int fence_spacing : {kSide, 12, 6, 2}) {
        TileGraph graph(kSide, kSide);
        for (int x = fence_spacing, fence = 0; x < kLast - 1; x += fence_spacing, ++fence) {
            for (int y = 0; y < kLast; ++y) graph.block({x, y + fence % 2});
        }
        graph.block({kLast - 1, kLast});
        graph.block({kLast, kLast - 1});
        for (const Tile from : {Tile{0, 0}, Tile{0, kLast}, Tile{kLast, 0}, Tile{25, 25}}) {
            const auto search = [&] { benchmark::DoNotOptimize(searchPath(graph, from, {kLast, kLast})); };
            worst = std::max(worst, timesOf(25, search).median());
        }
    }
    report("path_worst_ms", worst, 2);
}

// The own player tours the town, so that new ground keeps coming into view, and all the others walk within sight.
MEASURE(CityFrames) {
    constexpr std::array<Tile, 6> kTour{{{11, 16}, {33, 16}, {27, 38}, {42, 45}, {13, 45}, {1, 16}}};
    CityVisit game;
    platform::RandomSource& random = game.stage().random;
    const CityMapBox& map = cityMap(game);
    // They set out from where the own player stands, so that every one of them is in sight from the first frame.
    const Tile start = map.ownAvatar().tile();
    for (std::int32_t id = 2; id <= kWalkers; ++id) {
        game.meet({.id = id,
                   .name = platform::concat("Walker ", id),
                   .tile = start,
                   .look = {randomOutfit(random), id % 10 + 1}});
    }
    for (const Tile stop : kTour) game.walk(CityVisit::kOwnId, stop);

    const auto near = [&](int coordinate) { return std::max(0, coordinate + static_cast<int>(random.real(-6, 6))); };
    // Held to the lobby's budget: a city frame has its ground, its buildings and as many avatars to draw.
    const auto frames = FrameTimer(game.stage()).timeOverBareBlits(kFrames, [&] {
        const Tile own = map.ownAvatar().tile();
        for (const auto& [id, other] : map.players()) {
            if (other.avatar->stepsAhead() == 0) game.walk(id, {near(own.x), near(own.y)});
        }
    });
    report("city_frame_ratio", frames.ratio, 5);
}

}  // namespace
}  // namespace quorvale::test

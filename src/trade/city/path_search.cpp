#include "trade/city/path_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numbers>
#include <queue>

namespace quorvale {
namespace {

constexpr std::array<Tile, 8> kDirections{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

struct Visit {
    double cost = 0;
    Tile parent;
    int found = 0;  // 1 for the first tile found, and so on; 0 until then.
    bool closed = false;
};

// A tile whose cost falls is queued again, and keeps its turn among equals. Its older entry comes up once it is closed.
struct Candidate {
    double estimate;
    int found;
    Tile tile;

    bool operator>(const Candidate& other) const {
        return estimate != other.estimate ? estimate > other.estimate : found > other.found;
    }
};

// Overestimates diagonals, so a path may be a little longer than the shortest.
int manhattan(Tile a, Tile b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace

std::vector<Tile> searchPath(const TileGraph& graph, Tile from, Tile to) {
    if (!graph.contains(from)) return {};
    std::vector<Visit> visits(graph.size());
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    int found = 0;
    const auto reach = [&](Tile tile, Tile parent, double cost) {
        Visit& visit = visits[graph.indexOf(tile)];
        if (visit.closed || (visit.found != 0 && cost >= visit.cost)) return;
        visit = {cost, parent, visit.found != 0 ? visit.found : ++found};
        open.push({cost + manhattan(tile, to), visit.found, tile});
    };

    reach(from, from, 0);
    Tile nearest = from;
    while (!open.empty() && nearest != to) {
        const Tile tile = open.top().tile;
        open.pop();
        Visit& visit = visits[graph.indexOf(tile)];
        if (visit.closed) continue;
        visit.closed = true;
        if (manhattan(tile, to) < manhattan(nearest, to)) nearest = tile;

        for (const Tile direction : kDirections) {
            const Tile next{tile.x + direction.x, tile.y + direction.y};
            const bool diagonal = direction.x != 0 && direction.y != 0;
            if (!graph.isWalkable(next)) continue;
            if (diagonal && !(graph.isWalkable({next.x, tile.y}) && graph.isWalkable({tile.x, next.y}))) continue;
            reach(next, tile, visit.cost + (diagonal ? std::numbers::sqrt2 : 1));
        }
    }

    std::vector<Tile> path;
    for (Tile tile = nearest; tile != from; tile = visits[graph.indexOf(tile)].parent) path.push_back(tile);
    std::ranges::reverse(path);
    return path;
}

}  // namespace quorvale

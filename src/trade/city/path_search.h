#pragma once

#include <vector>

#include "common/tile_graph.h"

namespace quorvale {

// The tiles from `from`, which is left out, to `to`; or, if that can't be reached, to the nearest tile that can.
// Steps go in eight directions and cut no corner. Every game walks every player by this search, so the order in which
// it breaks ties is part of the protocol. Empty if `from` is off the graph.
std::vector<Tile> searchPath(const TileGraph& graph, Tile from, Tile to);

}  // namespace quorvale

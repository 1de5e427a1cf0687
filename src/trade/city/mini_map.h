#pragma once

#include <vector>

#include "common/tile_graph.h"
#include "common/widgets/theme.h"

namespace quorvale {

// The players nearby, as dots on a grid that scrolls under the own one. Centred on its origin.
class MiniMap : public Node {
public:
    explicit MiniMap(Stage& stage);

    void setMarkers(std::vector<Tile> tiles);
    const std::vector<Tile>& markers() const;
    // Brings the tile to the middle in that time.
    void focus(Tile tile, Duration time);

private:
    class Markers;

    Node& content_;
    Node& grid_;
    Markers& markers_;
};

}  // namespace quorvale

#pragma once

#include <optional>

#include "common/city_map.h"
#include "common/widgets/theme.h"

namespace quorvale {

// Lies over the map and marks the tile under the pointer. Over a blocked tile it lets the pointer through to the
// object that stands there.
class TapLayer : public Node {
public:
    // The graph is the owner's, and changes with each map.
    TapLayer(Stage& stage, const TileGraph& graph);

    void fit(const CityMapRecord& record);

    Signal<Tile> tile_tapped;

private:
    void followPointer();
    void pulse();
    void onRelease(Point scene_point);

    const TileGraph& graph_;
    Box& highlight_;
    Size size_;
    std::optional<Point> last_pointer_;  // On the layer, so it also changes when the map slides.
};

}  // namespace quorvale

#include "trade/city/object_layer.h"

#include <cmath>
#include <utility>

#include "common/city_map.h"

namespace quorvale {
namespace {

// An object's origin is its first tile's corner and an avatar's is its tile's middle: this takes both to that tile.
constexpr double kIntoTile = 25;

int tileAt(double coordinate) {
    return static_cast<int>(std::floor((coordinate + kIntoTile) / kTileSize));
}

}  // namespace

Footprint MapItem::footprint() const {
    return {tileAt(x()), tileAt(y()), columns_, rows_};
}

void ObjectLayer::sortBeforeNextFrame() {
    if (std::exchange(is_sort_due_, true)) return;
    stage().frames.afterFrames(sorting_, 1, [this] { sortByDepth(); });
}

void ObjectLayer::sortByDepth() {
    sorting_.cancelAll();
    is_sort_due_ = false;
    // From the front, so that those on one tile, of whom the first is put in front, don't change places every time.
    std::vector<MapItem*> items;
    std::vector<Footprint> footprints;
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        items.push_back(static_cast<MapItem*>(child->get()));
        footprints.push_back(items.back()->footprint());
    }
    std::size_t depth = 0;
    for (const std::size_t index : depthOrder(footprints)) items[index]->depth_ = depth++;
    sortChildren([](const Node& lower, const Node& higher) {
        return static_cast<const MapItem&>(lower).depth_ < static_cast<const MapItem&>(higher).depth_;
    });
}

}  // namespace quorvale

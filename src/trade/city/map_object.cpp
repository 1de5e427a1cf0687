/*
 * Sizes an item by its design, places it on its tile and lights up its drawing while the pointer
 * is over it.
 */
#include "trade/city/map_object.h"

#include "trade/city/scenery.h"

namespace quorvale {
namespace {

constexpr platform::Glow kHoverGlow{Color::rgb(0xFF9900), 8};

}  // namespace

MapObject::MapObject(Stage& stage, const PlacedObject& object)
    : MapItem(stage, object.design->columns, object.design->rows) {
    setName(object.place());
    // From the tile's middle back to its corner, the object's origin.
    setPosition(mapPointOf(object.tile) - Point{kTileSize, kTileSize} * 0.5);

    Scenery& drawing = add<Scenery>(object.design->name);
    entered.connect(drawing, [&drawing] { drawing.setHalo(kHoverGlow); });
    left.connect(drawing, [&drawing] { drawing.setHalo(std::nullopt); });
}

}  // namespace quorvale

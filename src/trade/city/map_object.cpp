#include "trade/city/map_object.h"

namespace quorvale {
namespace {

// Every drawing rises this far above its footprint, so that players pass behind it, and spreads a little to each side.
constexpr double kRise = 60;
constexpr double kSpread = 16;
constexpr platform::Glow kHoverGlow{Color::rgb(0xFF9900), 8};

}  // namespace

MapObject::MapObject(Stage& stage, const PlacedObject& object)
    : MapItem(stage, object.design->columns, object.design->rows) {
    setName(object.place());
    setPosition(mapPointOf(object.tile) - Point{kTileSize, kTileSize} * 0.5);

    const Point extent = mapPointOf({object.design->columns, object.design->rows});
    add<Sprite>(Rect{-kSpread, -kRise, extent.x + 2 * kSpread, extent.y + kRise},
                Art{"city/" + std::string(object.design->name)});
    entered.connect(*this, [this] { setGlow(kHoverGlow); });
    left.connect(*this, [this] { setGlow(std::nullopt); });
}

}  // namespace quorvale

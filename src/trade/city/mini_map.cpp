/*
 * Keeps the own dot fixed in the middle and slides the content beneath it, seen through a masked
 * window. The content stacks the sketch, the grid and the other players' markers, placed in units
 * of 30 to the tile. Showing another map replaces the sketch alone; the markers and the focus are
 * set separately.
 */
#include "trade/city/mini_map.h"

#include <utility>

#include "trade/city/scenery.h"

namespace quorvale {
namespace {

constexpr Rect kFrame = Rect::centred({92, 92});
constexpr Rect kWindow = kFrame.grown(-5);
// The content has 30 units to the tile, and a grid line every other tile.
constexpr double kContentScale = 0.125;
// Scaled by 0.125, a tile is 3.75 points wide on the mini-map.
constexpr double kTileUnits = 30;
// Spans 28 tiles around a point one tile past its origin. As focus() rounds down to even tiles, at
// least 13 tiles of grid remain on each side of the focused one.
constexpr Rect kGrid = Rect::centred({840, 840}, {kTileUnits, kTileUnits});
constexpr double kGridAlpha = 0.3;
// In map points: the mini-map sees further out than the streets are drawn.
constexpr Rect kOpenSea = Rect{0, 0, CityMapRecord::kDefaultExtent, CityMapRecord::kDefaultExtent}.grown(500);
// In content units, so 56 comes out as 7 points; the own marker lies outside the scaled content
// and keeps its 9.
constexpr Rect kMarker = Rect::centred({56, 56});
constexpr BoxStyle kMarkerBox{theme::kSun, 28, theme::kInk, 8};
constexpr Rect kOwnMarker = Rect::centred({9, 9});
constexpr BoxStyle kOwnMarkerBox{theme::kCoral, 4.5, theme::kInk, 1};

Point contentPointOf(Tile tile) {
    return {tile.x * kTileUnits, tile.y * kTileUnits};
}

// Returns the innermost node. The scale sits on its parent, so focus() can scroll in content
// units, and the mask sits further out, so it stays put in unscaled points.
Node& addContent(Node& map) {
    map.add<Box>(kFrame, theme::kPanelBox);
    map.add<Box>(kWindow, BoxStyle{theme::kWell});
    Node& window = map.add();
    window.setMask(kWindow);
    Node& scaled = window.add();
    scaled.setScale(kContentScale);
    return scaled.add();
}

}  // namespace

// Draws the markers in a single node, repainted as a whole when the list changes.
class MiniMap::Markers : public Node {
public:
    using Node::Node;

    const std::vector<Tile>& tiles() const { return tiles_; }

    void setTiles(std::vector<Tile> tiles) {
        // The same tiles in the same order cost no repaint.
        if (tiles == tiles_) return;
        tiles_ = std::move(tiles);
        invalidate();
    }

protected:
    Rect contentBounds() const override {
        Rect all;
        for (const Tile tile : tiles_) all = all.united(kMarker.moved(contentPointOf(tile)));
        return all;
    }

    void paint(platform::Painter& painter) const override {
        for (const Tile tile : tiles_) painter.drawBox(kMarker.moved(contentPointOf(tile)), kMarkerBox);
    }

private:
    std::vector<Tile> tiles_;
};

MiniMap::MiniMap(Stage& stage)
    : Node(stage),
      content_(addContent(*this)),
      sketch_(content_.add()),
      grid_(content_.add<Sprite>(kGrid, Art{"city/mini_map_grid"})),
      markers_(content_.add<Markers>()) {
    // The sketch is laid out in map points; this turns a map tile into 30 units.
    sketch_.setScale(kTileUnits / kTileSize);
    grid_.setAlpha(kGridAlpha);
    add<Box>(kOwnMarker, kOwnMarkerBox);
    setPointerEnabled(false);
}

void MiniMap::showMap(const CityMapRecord& record, bool is_interior, std::string_view lobby_key) {
    constexpr auto kSketch = Scenery::Detail::kSketch;
    sketch_.removeChildren();
    // The sea goes in first, under the ground, and only outdoors.
    if (!is_interior) sketch_.add<Box>(kOpenSea, BoxStyle{theme::kSky});
    sketch_.add<Scenery>(groundPlanOf(record, is_interior), kSketch);
    for (const PlacedObject& object : buildMap(record, lobby_key).objects) {
        sketch_.addAt<Scenery>(mapPointOf(object.tile) - Point{kTileSize, kTileSize} * 0.5, object.design->name,
                               kSketch);
    }
}

void MiniMap::setMarkers(std::vector<Tile> tiles) {
    markers_.setTiles(std::move(tiles));
}

const std::vector<Tile>& MiniMap::markers() const {
    return markers_.tiles();
}

void MiniMap::focus(Tile tile, Duration time) {
    const Point point = contentPointOf(tile);
    // The content moves against the tile: for (4, 2) it goes to (-120, -60), which brings that
    // tile to the origin.
    content_.tween({.x = -point.x, .y = -point.y}, time, Ease::kLinear);
    // The grid repeats, so it can keep up in whole squares without anyone seeing it move.
    grid_.setPosition(contentPointOf({tile.x - tile.x % 2, tile.y - tile.y % 2}));
}

}  // namespace quorvale

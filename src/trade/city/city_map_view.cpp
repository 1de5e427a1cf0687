/*
 * Shows one city map and slides the whole of it so that the own avatar stays in the middle of the
 * canvas. showMap() swaps the tile graph, the ground and the objects, and walk() and put() move
 * avatars over them. An avatar's stepping signal has the layer sorted by depth again and, for the
 * own avatar, also slides the view.
 */
#include "trade/city/city_map_view.h"

#include "trade/city/map_object.h"
#include "trade/city/path_search.h"
#include "trade/city/scenery.h"
#include "trade/city/tap_layer.h"

namespace quorvale {
namespace {

// Minutes of walking. Whoever asks for more is put at the end, so that no flood of requests piles up.
constexpr std::size_t kMostStepsAhead = 1000;

Point viewPositionFor(Tile own_tile) {
    return kCanvas.centre() - mapPointOf(own_tile);
}

double extentOf(int map_extent) {
    return map_extent > 0 ? map_extent : CityMapRecord::kDefaultExtent;
}

// The well about a ground, wherever the view looks past its edge, which the ground hides elsewhere. The view moves at
// every step, and a well beneath the whole of it would be painted again each time, under the ground.
class Surround : public Node {
public:
    // The reach goes a canvas width past both the ground and the map's extent, so that a view
    // centred near an edge still finds well there.
    Surround(Stage& stage, const Rect& ground, const CityMapRecord& record)
        : Node(stage),
          ground_(ground),
          reach_(
              ground.united(Rect{-kTileSize / 2.0, -kTileSize / 2.0, extentOf(record.width), extentOf(record.height)})
                  .grown(kCanvas.width)) {
        setPointerEnabled(false);
    }

protected:
    Rect contentBounds() const override { return reach_; }

    void paint(platform::Painter& painter) const override {
        constexpr BoxStyle kWell{theme::kWell};
        // Without a ground the whole reach is well. Otherwise the upper and lower bands run the
        // full width and the side bands only the ground's height, so that none overlap.
        if (ground_.empty()) return painter.drawBox(reach_, kWell);
        painter.drawBox(Rect::between(reach_.topLeft(), {reach_.right(), ground_.y}), kWell);
        painter.drawBox(Rect::between({reach_.x, ground_.bottom()}, {reach_.right(), reach_.bottom()}), kWell);
        painter.drawBox(Rect::between({reach_.x, ground_.y}, {ground_.x, ground_.bottom()}), kWell);
        painter.drawBox(Rect::between({ground_.right(), ground_.y}, {reach_.right(), ground_.bottom()}), kWell);
    }

private:
    Rect ground_;
    Rect reach_;
};

}  // namespace

CityMapView::CityMapView(Stage& stage, std::string_view own_name)
    : Node(stage),
      ground_(add()),
      layer_(add<ObjectLayer>()),
      own_avatar_(layer_.add<CityAvatar>(own_name)),
      tap_layer_(add<TapLayer>(graph_)) {
    ground_.setPointerEnabled(false);
    tap_layer_.tile_tapped.connect(*this, [this](Tile tile) { tile_tapped.emit(tile); });
    keepSorted(own_avatar_);
    own_avatar_.stepping.connect(*this, [this](const std::optional<CityAvatar::Step>& step) {
        // Setting the view on the present tile ends the last slide, so that small errors don't add
        // up from step to step.
        centreOnOwnAvatar();
        if (!step) return;
        const Point target = viewPositionFor(step->to);
        tween({.x = target.x, .y = target.y}, step->time, Ease::kLinear);
    });
}

void CityMapView::showMap(const CityMapRecord& record, bool is_interior, std::string_view lobby_key, Tile arrival) {
    CityMap map = buildMap(record, lobby_key);
    // Replaced in place, as the tap layer was built on this member.
    graph_ = std::move(map.graph);
    ground_.removeChildren();
    Scenery& scenery = ground_.add<Scenery>(groundPlanOf(record, is_interior), Scenery::Detail::kFull, theme::kWell);
    ground_.add<Surround>(scenery.bounds(), record).placeBelow(scenery);

    for (Node* object : std::exchange(objects_, {})) object->remove();
    for (const PlacedObject& placed : map.objects) {
        Node& object = layer_.add<MapObject>(placed);
        // Holds a copy of `placed`, since the map it comes from ends with this call.
        const auto report = [this, placed](Point point) { object_tapped.emit(placed, point); };
        object.tapped.connect(*this, report);
        object.secondary_clicked.connect(*this, report);
        objects_.push_back(&object);
    }
    // Comes after the new objects, so that the sort in put() covers them too.
    put(own_avatar_, arrival);
    tap_layer_.fit(record);
}

CityAvatar& CityMapView::addAvatar(std::string_view name, Tile tile) {
    CityAvatar& avatar = layer_.add<CityAvatar>(name);
    keepSorted(avatar);
    put(avatar, tile);
    return avatar;
}

void CityMapView::walk(CityAvatar& avatar, Tile to) {
    if (!graph_.isWalkable(to)) return;
    // An avatar whose path ends off this map jumps, and so does one with more than 1000 steps
    // ahead; at exactly 1000 it still walks. The search starts at the path's end, not at the
    // present tile, so that the new way follows on from the steps still to come.
    if (!graph_.contains(avatar.pathEnd()) || avatar.stepsAhead() > kMostStepsAhead) return put(avatar, to);
    avatar.walk(searchPath(graph_, avatar.pathEnd(), to));
}

void CityMapView::put(CityAvatar& avatar, Tile tile) {
    avatar.standOn(tile);
    layer_.sortByDepth();
    if (&avatar == &own_avatar_) centreOnOwnAvatar();
}

void CityMapView::centreOnOwnAvatar() {
    stopTweens();
    setPosition(viewPositionFor(own_avatar_.tile()));
}

void CityMapView::keepSorted(CityAvatar& avatar) {
    // Only what is drawn depends on the order, and a crowd begins several steps in each frame.
    avatar.stepping.connect(*this, [this](const std::optional<CityAvatar::Step>& step) {
        if (step) return layer_.sortBeforeNextFrame();
        layer_.sortByDepth();
    });
}

}  // namespace quorvale

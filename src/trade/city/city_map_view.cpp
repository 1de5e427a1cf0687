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
        centreOnOwnAvatar();
        if (!step) return;
        const Point target = viewPositionFor(step->to);
        tween({.x = target.x, .y = target.y}, step->time, Ease::kLinear);
    });
}

void CityMapView::showMap(const CityMapRecord& record, bool is_interior, std::string_view lobby_key, Tile arrival) {
    CityMap map = buildMap(record, lobby_key);
    graph_ = std::move(map.graph);
    ground_.removeChildren();
    ground_.add<Scenery>(groundPlanOf(record, is_interior));

    for (Node* object : std::exchange(objects_, {})) object->remove();
    for (const PlacedObject& placed : map.objects) {
        Node& object = layer_.add<MapObject>(placed);
        const auto report = [this, placed](Point point) { object_tapped.emit(placed, point); };
        object.tapped.connect(*this, report);
        object.secondary_clicked.connect(*this, report);
        objects_.push_back(&object);
    }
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
    avatar.stepping.connect(*this, [this] { layer_.sortByDepth(); });
}

}  // namespace quorvale

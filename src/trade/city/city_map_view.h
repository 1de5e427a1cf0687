#pragma once

#include <string_view>
#include <vector>

#include "trade/city/city_avatar.h"

namespace quorvale {

class TapLayer;

// One map with everything on it. It slides so that the own avatar stays in the middle of the canvas.
class CityMapView : public Node {
public:
    CityMapView(Stage& stage, std::string_view own_name);

    // Replaces the ground and the objects, and puts the own avatar where it arrives.
    void showMap(const CityMapRecord& record, bool is_interior, std::string_view lobby_key, Tile arrival);

    CityAvatar& ownAvatar() const { return own_avatar_; }
    CityAvatar& addAvatar(std::string_view name, Tile tile);
    // Nothing happens for a tile that is blocked or off the map.
    void walk(CityAvatar& avatar, Tile to);
    // For one who is somewhere else, whose way this map says nothing about.
    void put(CityAvatar& avatar, Tile tile);

    Signal<Tile> tile_tapped;
    Signal<const PlacedObject&, Point /*in the scene*/> object_tapped;

private:
    void centreOnOwnAvatar();
    void keepSorted(CityAvatar& avatar);

    TileGraph graph_;
    Node& ground_;
    ObjectLayer& layer_;
    CityAvatar& own_avatar_;
    TapLayer& tap_layer_;
    std::vector<Node*> objects_;
};

}  // namespace quorvale

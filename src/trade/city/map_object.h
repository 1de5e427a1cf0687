#pragma once

#include "common/city_map.h"
#include "trade/city/object_layer.h"

namespace quorvale {

// A building, a stand, a tree or a lamp. It glows under the pointer, and is named after its place.
class MapObject : public MapItem {
public:
    MapObject(Stage& stage, const PlacedObject& object);
};

}  // namespace quorvale

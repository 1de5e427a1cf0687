#pragma once

#include <string_view>

#include "common/widgets/theme.h"

namespace quorvale {

// What lies flat under the players, and what lies around the map: the streets and the sea, or a room and its walls.
// It is drawn from a plan in assets/city/, in square chunks, each of which becomes a picture when it comes into view.
//
// A plan is {"bounds": rect, "pieces": [...]}, from the bottom up; a rect is [x, y, width, height] in map points.
// A piece has a "rect", and either an "art" with an optional "palette" or a "fill" with an optional "radius" and
// "outline". "repeat": [columns, rows, step x, step y] makes a grid of it.
class Ground : public Node {
public:
    using Node::Node;

    // A name that has no plan shows nothing.
    void showPlan(std::string_view name);
};

}  // namespace quorvale

#pragma once

#include <cstddef>

#include "common/widgets/theme.h"
#include "trade/city/depth_order.h"

namespace quorvale {

// Something that stands on the map: a placed object or an avatar.
class MapItem : public Node {
public:
    explicit MapItem(Stage& stage, int columns = 1, int rows = 1) : Node(stage), columns_(columns), rows_(rows) {}

    Footprint footprint() const;

private:
    friend class ObjectLayer;

    int columns_;
    int rows_;
    std::size_t depth_ = 0;
};

// Holds only MapItems.
class ObjectLayer : public Node {
public:
    using Node::Node;

    void sortByDepth();
    // Sorts once before the next frame, however many avatars begin a step until then.
    void sortBeforeNextFrame();

private:
    Owner sorting_;
    bool is_sort_due_ = false;
};

}  // namespace quorvale

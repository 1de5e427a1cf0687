#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace quorvale {

// The tiles that something stands on.
struct Footprint {
    int column = 0;
    int row = 0;
    int width = 1;
    int height = 1;
};

// The items' indexes in the order in which to draw them, from the back to the front. An item hides those that lie
// neither wholly to its left nor wholly below it.
std::vector<std::size_t> depthOrder(std::span<const Footprint> items);

}  // namespace quorvale

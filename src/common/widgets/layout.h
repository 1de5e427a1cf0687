#pragma once

#include <cstddef>

#include "common/widgets/theme.h"

namespace quorvale {

// A rectangle cut into equal cells, which are counted row by row.
struct Grid {
    Rect area;
    int columns = 1;
    int rows = 1;
    double gap = theme::kGap;

    constexpr Rect cell(std::size_t index) const {
        const Size size{(area.width + gap) / columns - gap, (area.height + gap) / rows - gap};
        const auto column = static_cast<double>(index % columns);
        const auto row = static_cast<double>(index / columns);
        return {area.x + column * (size.width + gap), area.y + row * (size.height + gap), size.width, size.height};
    }
};

}  // namespace quorvale

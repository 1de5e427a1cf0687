#pragma once

#include <vector>

#include "platform/geometry.h"

// Where a profile's first window opens, in pixels of the desktop. A window's place is that of its frame, and its size
// that of what lies inside.
namespace quorvale::platform {

// What the window system adds around a window.
struct FrameMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    Size around(Size inside) const { return {inside.width + left + right, inside.height + top + bottom}; }
    Size within(Size outside) const { return {outside.width - left - right, outside.height - top - bottom}; }
};

// Until the window system says how much it adds.
inline constexpr FrameMargins kLikelyFrame{8, 40, 8, 8};

// The canvas's shape at its opening scale, or smaller where that doesn't fit the room, frame and all.
Size openingSize(Size room, const FrameMargins& frame);

// Where a frame of that size goes in the room: in the middle, unless other windows are there; then beside one of them,
// or else offset from one, so that each shows at least its title.
Point freeSpot(Size frame, const Rect& room, const std::vector<Rect>& others);

}  // namespace quorvale::platform

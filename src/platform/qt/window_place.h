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

// Whether a window's frame at `spot` leaves the title bar of each of the `others` in view, and starts at no corner
// so near one of theirs that the two would look like one.
bool leavesTitlesInView(const Rect& spot, const FrameMargins& frame, const std::vector<Rect>& others);

// Where a first window's frame goes in the room, and how large it is: at its opening size in the middle, unless other
// windows are there; then beside one of them, or else stepped down and across from one, smaller if need be, so that
// every title bar shows.
Rect freeSpot(const Rect& room, const FrameMargins& frame, const std::vector<Rect>& others);

}  // namespace quorvale::platform

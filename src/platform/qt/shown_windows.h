#pragma once

#include <vector>

#include "platform/geometry.h"

namespace quorvale::platform {

// The frames of the game's windows that the display shows just now, whatever profile or folder each plays from, in
// pixels of the desktop. None where the window system doesn't tell one program of another's windows.
std::vector<Rect> shownGameWindows();

}  // namespace quorvale::platform

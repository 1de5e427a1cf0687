#pragma once

#include <memory>
#include <vector>

#include "platform/device/file_store.h"

class QWidget;

namespace quorvale::platform {

class Stage;

// The game's window: it shows a stage, stretched to its size, and gives it the pointer and the keys.
class QtWindow {
public:
    // Opens at once, where the profile's window was left. The first time, or where it would cover the title bar of
    // one of the game's windows that the display shows, it fits the screen, leaves every such title bar in view and
    // keeps clear of where the windows of `other_profiles` were left. So does a window `beside_own` the profile's
    // window, which another copy of the game shows; that one keeps the profile's place. The stage's graphics must be
    // QtGraphics.
    QtWindow(Stage& stage, std::vector<FileStore> other_profiles, bool beside_own = false);
    ~QtWindow();

private:
    std::unique_ptr<QWidget> widget_;
};

}  // namespace quorvale::platform

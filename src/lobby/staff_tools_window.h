#pragma once

#include "shell/app_root.h"

namespace quorvale {

// What "/tools" opens for staff. Its one tool is the banner.
class StaffToolsWindow : public Window {
public:
    explicit StaffToolsWindow(AppRoot& hub);
};

// A festive picture in the middle of the canvas, until it is tapped.
class Banner : public Node {
public:
    explicit Banner(Stage& stage);
};

}  // namespace quorvale

#pragma once

#include "shell/app_root.h"

namespace quorvale {

// The main screen's ways into the features, and the avatars toggle. Its corners are left to the movement buttons.
class BottomBar : public Node {
public:
    static constexpr Rect kRect{0, 351, 600, 99};
    static constexpr Rect kButtonsRect{124, 365, 352, 75};
    static constexpr Rect kAvatarsToggleRect{497, 163, 94, 25};

    explicit BottomBar(AppRoot& hub);
};

}  // namespace quorvale

#pragma once

#include "shell/app_root.h"

namespace quorvale {

// A screen with no way back. It says what happened and what to do.
class FinalScreen : public Node {
public:
    static bool existsFor(Screen screen);

    FinalScreen(Stage& stage, Screen screen, const PlayerId& player);
};

}  // namespace quorvale

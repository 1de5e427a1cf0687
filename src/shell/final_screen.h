#pragma once

#include <string>
#include <string_view>

#include "shell/app_root.h"

namespace quorvale {

// A screen with no way back. It says what happened and what to do.
class FinalScreen : public Node {
public:
    // What changes the words of a screen.
    struct Circumstances {
        // The world's server ran on this machine, and the socket to it ended: the server has stopped.
        bool server_stopped = false;
        // For a second copy: the title of the final screen that the copy it found shows; empty while that one plays.
        std::string other_copy_title;
    };

    static bool existsFor(Screen screen);
    static std::string_view titleOf(Screen screen, const Circumstances& circumstances);

    FinalScreen(Stage& stage, Screen screen, const Circumstances& circumstances, const PlayerId& player);
};

}  // namespace quorvale

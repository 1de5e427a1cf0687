#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/app_root.h"

namespace quorvale {

// A screen with no way back. It says what happened and what to do.
class FinalScreen : public Node {
public:
    // What changes the words of a screen.
    struct Circumstances {
        // The world's server runs on this machine, so that the way its socket ended says what became of the server.
        bool local_world = false;
        // How the connection was lost, if the screen follows a loss.
        std::optional<platform::Connection::Loss> loss;
        // For a second copy: the title of the final screen that the copy it found shows; empty while that one plays.
        std::string other_copy_title;
    };

    static bool existsFor(Screen screen);
    static std::string_view titleOf(Screen screen, const Circumstances& circumstances);
    // The title and what happened, as one line of HTML.
    static std::string summaryOf(Screen screen, const Circumstances& circumstances);

    FinalScreen(Stage& stage, Screen screen, const Circumstances& circumstances, const PlayerId& player);
};

}  // namespace quorvale

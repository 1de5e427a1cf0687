#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/game.h"
#include "support/test_server.h"

namespace quorvale::test {

// A window or screen that a player can reach alone: what to tap from the main screen of a lobby.
struct Sight {
    std::string_view name;
    std::vector<std::string_view> way_in;
    // What to tap to come back, where closing the windows doesn't do it.
    std::vector<std::string_view> way_out{};
    bool needs_guild = false;

    // The player must own what `tourist` does.
    void visit(const Game& game) const;
    void leave(const Game& game) const;
};

std::span<const Sight> allSights();
NewPlayer tourist();

inline void PrintTo(const Sight& sight, std::ostream* out) {  // NOLINT: GoogleTest chooses the name.
    *out << sight.name;
}

// The topmost window, or else what fills the screen or lies over the lobby; null on the bare main screen.
Node* foremostIn(const Game& game);
std::string classOf(const Node& node);

}  // namespace quorvale::test

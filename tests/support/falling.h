#pragma once

#include <functional>

#include "games/course.h"
#include "support/game.h"

// For playing the falling game.
namespace quorvale::test {

// Of the open game.
const falling::CourseState& skyOf(const Game& game);

void runFrames(const Game& game, int frames);
// Both throw if it takes more than ten minutes of play; dodgeUntil also if the figure dies first.
void runUntil(const Game& game, const std::function<bool()>& done);
// Steers by the keys, as a good player would.
void dodgeUntil(const Game& game, const std::function<bool()>& done);

}  // namespace quorvale::test

#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "support/driver.h"

// Each picture is staged by a TEST in this folder, so --gtest_filter picks which ones are made.
namespace quorvale::test {

enum class Popups { kCleared, kKept };

// Saves what the player sees as <name>.png, and names any one-line text that had to be cut short.
// The screen is quiet first: no ripple of a tap, no half-grown card on the event board, no achievement unless kept.
void shoot(const Driver& player, std::string_view name, Popups popups = Popups::kCleared);

}  // namespace quorvale::test

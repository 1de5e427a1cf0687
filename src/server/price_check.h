#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json_fwd.h"
#include "server/settings.h"

namespace quorvale::server {

// Holds a world, as assets/world.json describes one, against the catalogue's values, which are coins:
// - nothing that it sells, auctions from its minimum, makes or opens gives more worth than it takes, with each money
//   at the worth that "values" gives it, and a box by its odds, each of its draws of a category giving an item worth
//   about what the category promises and none that the world sells in a limited number (see PrizePools);
// - each of the lottery's prizes can be paid, from what a week's tickets brought in;
// - each of its handouts gives items worth no more than "values" allows, and its invitations have an item to give;
// - the day's gift, the one handout of a new account's first hour that doesn't stay with it, is worth no more than
//   honest play brings in the hold, at the rate of the day's gift and a new best's scratch card for an hour a day;
// - the play-time week's prizes are handouts worth no more than honest play brings in the time they take;
// - no prize of the lottery or of the play-time week is sold in a limited number;
// - its configuration shows no other values than the catalogue's.
// One line for each contradiction, so none for a world that agrees with itself.
// With the hold and the play time that a prize takes of the server's settings, which a test may give.
std::vector<std::string> priceContradictions(
    const platform::Json& world,
    std::int64_t hold_minutes = static_cast<std::int64_t>(Settings{}.new_account_hold_minutes),
    std::int64_t prize_minutes = static_cast<std::int64_t>(Settings{}.play_time_prize_minutes));

}  // namespace quorvale::server

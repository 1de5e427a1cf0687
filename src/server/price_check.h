#pragma once

#include <string>
#include <vector>

#include "platform/json_fwd.h"

namespace quorvale::server {

// Holds a world, as assets/world.json describes one, against the catalogue's values, which are coins:
// - nothing that it sells, auctions from its minimum, makes or opens gives more worth than it takes, with each money
//   at the worth that "values" gives it, and a box by its odds, each of its draws of a category giving an item worth
//   about what the category promises and none that the world sells in a limited number (see PrizePools);
// - each of the lottery's prizes can be paid, from what a week's tickets brought in;
// - each of its handouts gives items worth no more than "values" allows, and its invitations have an item to give;
// - all that a new account is handed is worth no more than honest play earns, at the rate that "values" gives, in the
//   time for which the welcome keeps it from being passed on;
// - its configuration shows no other values than the catalogue's.
// One line for each contradiction, so none for a world that agrees with itself.
std::vector<std::string> priceContradictions(const platform::Json& world);

}  // namespace quorvale::server

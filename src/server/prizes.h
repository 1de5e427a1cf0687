#pragma once

#include "server/bundle.h"
#include "server/realm.h"

namespace quorvale::server {

// Draws a prize as assets/world.json describes one: a Bundle, to which it adds
//   "any"     a category's word: one of its ordinary items, which no limited edition is
//   "one_of"  a list of prizes, of which one is drawn by its "weight" (1 if it has none)
Bundle drawPrize(const platform::Json& prize, platform::RandomSource& random);
// What it gives on average, as Bundle::worth counts it.
double averageWorth(const platform::Json& prize, const MoneyWorth& money_worth);

// After the commit: has the player's game reload what it owns, and shows each item that it got.
void showReceived(Realm& realm, const PlayerId& player, const Bundle& received);
// The same, then offers to open the boxes among them, and congratulates on the money.
void presentPrize(Realm& realm, const PlayerId& player, const Bundle& prize);

}  // namespace quorvale::server

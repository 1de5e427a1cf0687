#pragma once

#include <string>
#include <string_view>

#include "support/game.h"

// The steps of an offer trade, as a player takes them in the open side panel.
namespace quorvale::test {

void offerItem(const Game& seller, const ItemCode& item);
void joinOffer(const Game& buyer, std::string_view seller_name);
// `slot` counts from 1.
void bidItem(const Game& buyer, int slot, const ItemCode& item);
// `currency` is "Coins" or "Green cash".
void bidMoney(const Game& buyer, std::string_view currency, std::string_view amount);

}  // namespace quorvale::test

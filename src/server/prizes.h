#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/bundle.h"
#include "server/realm.h"

namespace quorvale::server {

// The items that a world sells in a limited number: its trade-cash shop's, its limited offer and its house auctions'
// lots.
std::set<ItemCode> soldInALimitedNumber(const platform::Json& world);

// What a prize that names a category may give of it: its ordinary items, which no limited edition is and none that the
// world sells in a limited number, each worth about what the category promises. That is the median of these, and an
// item worth less than a tenth of it, or more than ten times, is not given.
class PrizePools {
public:
    explicit PrizePools(const platform::Json& world);

    // Empty for a word that names no category.
    std::span<const ItemCode> of(std::string_view category_word) const;

private:
    std::map<std::string, std::vector<ItemCode>, std::less<>> pools_;
};

// Draws a prize as assets/world.json describes one: a Bundle, to which it adds
//   "any"     a category's word: one of the items of its pool
//   "one_of"  a list of prizes, of which one is drawn by its "weight" (1 if it has none)
Bundle drawPrize(const platform::Json& prize, const PrizePools& pools, platform::RandomSource& random);
// What it gives on average, as Bundle::worth counts it.
double averageWorth(const platform::Json& prize, const PrizePools& pools, const MoneyWorth& money_worth);
// The category words that it may draw from, at any depth.
std::set<std::string> categoriesDrawn(const platform::Json& prize);

// One of the lottery's prizes: each winner gets at most `most` of each of its items.
struct LotteryPrize {
    std::vector<ItemCode> items;
    std::int64_t most = 1;
    std::int64_t worth = 0;  // Of one of each item, by the catalogue's values.
};
// The prizes of assets/world.json's "lottery", from cheap to dear by all that each gives at most. One that names an
// item that the catalogue doesn't know, or gives no item, is left out.
std::vector<LotteryPrize> lotteryPrizes(const platform::Json& lottery);

// After the commit: has the player's game reload what it owns, and shows each item that it got.
void showReceived(Realm& realm, const PlayerId& player, const Bundle& received);
// The same, then offers to open the boxes among them, and congratulates on the money.
void presentPrize(Realm& realm, const PlayerId& player, const Bundle& prize);

}  // namespace quorvale::server

/*
 * Works out what a prize described in the world gives, by drawing it or by averaging it, and tells
 * players what they received. A prize is a tree: it gives its own fixed bundle, an item of the
 * category under "any", and one of the choices under "one_of", each a prize in turn. drawPrize and
 * averageWorth walk that tree by the same rules and from the same pools, so they must change
 * together, or the price check would judge other odds than those played.
 */
#include "server/prizes.h"

#include <algorithm>

#include "common/box_kinds.h"
#include "common/catalogue.h"
#include "common/messages/shops.h"
#include "platform/json.h"

namespace quorvale::server {
namespace {

using platform::Json;
using platform::Message;

constexpr std::pair<Currency, std::string_view> kMoneyNames[] = {
    {Currency::kCoins, "coins"},
    {Currency::kGreenCash, "green cash"},
    {Currency::kPremiumCash, "premium cash"},
    {Currency::kCasinoTokens, "casino tokens"},
};

// A tenth of the median, or ten times.
constexpr std::int64_t kFurthestFromPromise = 10;

// Items on these lists stay out of the pools, but a prize can still give one by naming it.
bool isOrdinary(const ItemCode& code) {
    return !isIn(ItemList::kOwnerListed, code) && !isIn(ItemList::kExUniques, code) && !isNonlisted(code) &&
           !isBlackListed(code) && !isLocked(code);
}

std::int64_t weightOf(const Json& prize) {
    return platform::integerField(prize, "weight").value_or(1);
}

// Null if there is nothing to choose from.
const Json* chooseByWeight(const Json& prizes, platform::RandomSource& random) {
    std::int64_t total = 0;
    for (const Json& prize : prizes) total += weightOf(prize);
    if (total <= 0) return nullptr;
    // With weights 1 and 3 the lot runs from 1 to 4: 1 takes the first prize, 2 to 4 the second.
    // The lot starts at 1, not 0, so that a prize of weight 0 is not chosen.
    std::int64_t lot = random.integer(1, total);
    for (const Json& prize : prizes) {
        lot -= weightOf(prize);
        if (lot <= 0) return &prize;
    }
    return nullptr;
}

}  // namespace

// The codes are taken as the world writes them, even if the catalogue lacks them, so look one up
// before using its value.
std::set<ItemCode> soldInALimitedNumber(const Json& world) {
    std::set<ItemCode> limited;
    for (const Json& entry : platform::field(platform::field(world, "trade_cash_shop"), "items")) {
        if (const auto code = platform::textField(entry, "id")) limited.insert(*code);
    }
    if (const auto code =
            platform::textField(platform::field(platform::field(world, "coin_shop"), "limited_offer"), "item")) {
        limited.insert(*code);
    }
    for (const Json& lot : platform::field(platform::field(world, "auctions"), "house")) {
        if (const auto code = platform::textField(lot, "item")) limited.insert(*code);
    }
    return limited;
}

PrizePools::PrizePools(const Json& world) {
    const std::set<ItemCode> limited = soldInALimitedNumber(world);
    for (const ItemCategory category : kItemCategories) {
        std::vector<ItemCode> codes;
        std::ranges::copy_if(itemsIn(category), std::back_inserter(codes),
                             [&](const ItemCode& code) { return isOrdinary(code) && !limited.contains(code); });
        std::vector<std::int64_t> values;
        for (const ItemCode& code : codes) values.push_back(findItem(code)->value);
        if (!values.empty()) {
            // The median is the upper of the two middle values if their number is even. For 10,
            // 20, 30 and 1000 it is 30, so items worth 3 to 300 stay and the one worth 1000 goes.
            // Only the copied values are reordered, not the codes.
            std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
            const std::int64_t promise = values[values.size() / 2];
            std::erase_if(codes, [promise](const ItemCode& code) {
                const std::int64_t value = findItem(code)->value;
                return value * kFurthestFromPromise < promise || value > promise * kFurthestFromPromise;
            });
        }
        pools_[std::string(categoryWord(category))] = std::move(codes);
    }
}

// The span points into this object's own pool and must not outlive it. An unknown word gives an
// empty span, just as an emptied category does, so callers test for both at once.
std::span<const ItemCode> PrizePools::of(std::string_view category_word) const {
    const auto pool = pools_.find(category_word);
    return pool == pools_.end() ? std::span<const ItemCode>() : pool->second;
}

// Visits each choice whatever its weight, so a category is reported even if its choice has no
// chance of being drawn.
std::set<std::string> categoriesDrawn(const Json& prize) {
    std::set<std::string> words;
    if (const auto word = platform::textField(prize, "any")) words.insert(*word);
    for (const Json& choice : platform::field(prize, "one_of")) words.merge(categoriesDrawn(choice));
    return words;
}

Bundle drawPrize(const Json& prize, const PrizePools& pools, platform::RandomSource& random) {
    Bundle bundle = Bundle::parse(prize);
    const std::span<const ItemCode> codes = pools.of(platform::textField(prize, "any").value_or(""));
    // Adds to what the fixed part gives: if that holds two of the item picked, the bundle now has
    // three.
    if (!codes.empty()) ++bundle.items[random.pick(codes)];
    if (const Json* chosen = chooseByWeight(platform::field(prize, "one_of"), random)) {
        const Bundle more = drawPrize(*chosen, pools, random);
        for (const auto& [currency, count] : more.money) bundle.money[currency] += count;
        for (const auto& [item, count] : more.items) bundle.items[item] += count;
    }
    return bundle;
}

// A fixed part worth 10, with choices worth 20 at weight 1 and 60 at weight 3, averages 10 + 5 +
// 45 = 60.
double averageWorth(const Json& prize, const PrizePools& pools, const MoneyWorth& money_worth) {
    auto worth = static_cast<double>(Bundle::parse(prize).worth(money_worth));
    if (const std::span<const ItemCode> codes = pools.of(platform::textField(prize, "any").value_or(""));
        !codes.empty()) {
        std::int64_t sum = 0;
        for (const ItemCode& code : codes) sum += findItem(code)->value;
        worth += static_cast<double>(sum) / static_cast<double>(codes.size());
    }
    const Json& choices = platform::field(prize, "one_of");
    std::int64_t total = 0;
    for (const Json& choice : choices) total += weightOf(choice);
    // Matches chooseByWeight, which chooses nothing at such a total, and keeps the division below
    // from dividing by zero.
    if (total <= 0) return worth;
    for (const Json& choice : choices) {
        worth += averageWorth(choice, pools, money_worth) * static_cast<double>(weightOf(choice)) /
                 static_cast<double>(total);
    }
    return worth;
}

std::vector<LotteryPrize> lotteryPrizes(const Json& lottery) {
    std::vector<LotteryPrize> prizes;
    for (const Json& entry : platform::field(lottery, "prizes")) {
        LotteryPrize prize{.items = platform::textsField(entry, "items"),
                           .most = platform::integerField(entry, "amount").value_or(1)};
        const bool known = std::ranges::all_of(prize.items, [](const ItemCode& item) { return findItem(item); });
        // Must come before the sum below, which uses what findItem returns without a test.
        if (prize.items.empty() || !known || prize.most < 1) continue;
        for (const ItemCode& item : prize.items) prize.worth += findItem(item)->value;
        prizes.push_back(std::move(prize));
    }
    // Sorts by the cost of paying a prize in full: five worth 100 each come before one worth 600.
    // Equal costs keep the world's order. The first is therefore not always the one with the
    // lowest worth.
    std::ranges::stable_sort(prizes, std::less<>(), [](const LotteryPrize& prize) { return prize.most * prize.worth; });
    return prizes;
}

// Money gets no message here; presentPrize adds one for it.
void showReceived(Realm& realm, const PlayerId& player, const Bundle& received) {
    realm.refresh(player);
    for (const auto& [item, count] : received.items) {
        realm.lobby.sendTo(player, Message::of(msg::kItemGiven, item, static_cast<std::int32_t>(count)));
    }
}

// Call it once the prize is in the ledger, because the box offers below depend on what the ledger
// says the player holds.
void presentPrize(Realm& realm, const PlayerId& player, const Bundle& prize) {
    showReceived(realm, player, prize);

    const auto owns = [&](std::string_view item) {
        return realm.ledger.count(Account::of(player), ItemCode(item)) > 0;
    };
    const auto won = [&](std::string_view item) { return prize.items.contains(ItemCode(item)); };
    for (const BoxKind& kind : kBoxKinds) {
        // Either item of a mixed kind may be the one just won, so the prize alone can't tell
        // whether the box can be offered.
        if ((won(kind.item) || won(kind.second_item)) && kind.isHeld(owns)) {
            realm.lobby.sendTo(player, Message::of(msg::kBoxOffered, kind.word));
        }
    }

    std::vector<std::string> sums;
    for (const auto& [currency, name] : kMoneyNames) {
        // Follows the order of kMoneyNames, so 500 coins with 3 green cash reads "You got 500
        // coins and 3 green cash!".
        if (prize.money.contains(currency)) sums.push_back(platform::concat(prize.money.at(currency), ' ', name));
    }
    if (sums.empty()) return;
    realm.lobby.sendTo(player, Message::of(msg::kCongratz, "You got " + platform::join(sums, " and ") + "!"));
}

}  // namespace quorvale::server

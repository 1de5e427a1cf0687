#include "server/price_check.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "common/box_kinds.h"
#include "common/catalogue.h"
#include "common/claw_conversions.h"
#include "platform/json.h"
#include "server/bundle.h"
#include "server/prizes.h"

namespace quorvale::server {
namespace {

using platform::concat;
using platform::field;
using platform::integerField;
using platform::Json;
using platform::textField;

Bundle itemOf(const ItemCode& code, std::int64_t count = 1) {
    return {.items = {{code, count}}};
}

Bundle moneyOf(Currency currency, std::int64_t amount) {
    return {.money = {{currency, amount}}};
}

class Judge {
public:
    Judge(const Json& world, std::int64_t hold_minutes, std::int64_t prize_minutes)
        : world_(world),
          hold_minutes_(hold_minutes),
          prize_minutes_(prize_minutes),
          limited_(soldInALimitedNumber(world)),
          money_worth_(Bundle::parse(field(field(world, "values"), "money")).money),
          handout_limit_(integerField(field(world, "values"), "handout_items_at_most").value_or(0)),
          pools_(world) {
        money_worth_[Currency::kCoins] = 1;
    }

    std::vector<std::string> judge() {
        judgeShownValues();
        judgeShops();
        judgeHouseAuctions();
        judgeMaking();
        judgeHandouts();
        judgeWelcome();
        judgePlayTime();
        judgeLottery();
        return std::move(lines_);
    }

private:
    // The trade tooltips show the configuration's values, and the lottery counts the catalogue's.
    void judgeShownValues() {
        const Json& shown = field(field(world_, "config"), "items_value");
        for (const auto& value : shown.items()) {
            const CatalogueItem* item = findItem(value.key());
            const std::string text = textField(shown, value.key()).value_or(value.value().dump());
            if (!item || text != concat(item->value)) {
                lines_.push_back(concat("config.items_value shows ", value.key(), " as worth ", text,
                                        ", but the catalogue values it at ", item ? concat(item->value) : "nothing"));
            }
        }
    }

    void judgeShops() {
        const Json& coin_shop = field(world_, "coin_shop");
        for (const std::string_view list : {"items", "badges"}) {
            const Json& prices = field(coin_shop, list);
            for (const auto& price : prices.items()) {
                costs(concat("the coin shop's ", price.key()),
                      moneyOf(Currency::kCoins, integerField(prices, price.key()).value_or(0)), itemOf(price.key()));
            }
        }
        if (const Json& offer = field(coin_shop, "limited_offer"); !offer.is_null()) {
            const std::string code = textField(offer, "item").value_or("");
            costs(concat("the limited offer of ", code),
                  moneyOf(Currency::kCoins, integerField(offer, "price").value_or(0)), itemOf(code));
        }
        for (const Json& entry : field(field(world_, "trade_cash_shop"), "items")) {
            const std::string code = textField(entry, "id").value_or("");
            costs(concat("the trade-cash shop's ", code),
                  moneyOf(Currency::kGreenCash, integerField(entry, "price").value_or(0)),
                  itemOf(code, integerField(entry, "units").value_or(1)));
        }
    }

    // The house takes at least the minimum for its lot.
    void judgeHouseAuctions() {
        for (const Json& lot : field(field(world_, "auctions"), "house")) {
            const std::string code = textField(lot, "item").value_or("");
            costs(concat("the house auction of ", code, " from its minimum"),
                  moneyOf(Currency::kCoins, integerField(lot, "minimum").value_or(0)), itemOf(code));
        }
    }

    void judgeMaking() {
        for (const ClawConversion& conversion : kClawConversions) {
            Bundle made = itemOf(ItemCode(conversion.result), ClawConversion::kYield);
            made.money[Currency::kPremiumCash] = conversion.bonus;
            costs(concat("the claw conversion ", conversion.word),
                  itemOf(ItemCode(ClawConversion::kClaws), conversion.claws), made);
        }
        const Json& boxes = field(world_, "boxes");
        for (const BoxKind& kind : kBoxKinds) {
            Bundle used = itemOf(ItemCode(kind.item));
            if (!kind.second_item.empty()) used.items[ItemCode(kind.second_item)] = 1;
            const std::string what = kind.second_item.empty()
                                         ? concat("opening ", kind.item)
                                         : concat("mixing ", kind.item, " with ", kind.second_item);
            expectKnown(what, used);
            expectPools(what, field(boxes, kind.word));
            const double gives = averageWorth(field(boxes, kind.word), pools_, money_worth_);
            if (gives > static_cast<double>(used.worth(money_worth_))) {
                contradiction(what, std::llround(std::ceil(gives)), used.worth(money_worth_));
            }
        }
        for (const std::string_view kind : {"daily", "scratch_card"}) {
            for (const auto& gift : field(field(world_, "gifts"), kind).items()) {
                expectPools(concat("the gift ", kind, '.', gift.key()), gift.value());
            }
        }
    }

    // What an account gets for nothing: money is not counted, only items.
    void judgeHandouts() {
        handout("the starter kit", Bundle::parse(field(world_, "starter_kit")));
        for (const auto& reward : field(world_, "reward_codes").items()) {
            handout(concat("the reward code ", reward.key()), Bundle::parse(reward.value()));
        }
        for (const auto& gift : field(world_, "gift_codes").items()) {
            handout(concat("the gift code ", gift.key()), itemOf(textField(gift.value(), "item").value_or("")));
        }
        handout("the sign-in notice's present", Bundle::parse(field(world_, "sign_in_notice")));
        const Json& invitations = field(world_, "invitations");
        const std::vector<std::string> weekly_items = platform::textsField(invitations, "weekly_items");
        if (!invitations.is_null() && weekly_items.empty()) {
            lines_.push_back("invitations.weekly_items names no item, so every invitation is refused");
        }
        for (const std::string& code : weekly_items)
            handout(concat("the invitations' weekly item ", code), itemOf(code));
    }

    // What honest play brings an hour, for one who plays an hour a day: the better of the day's gifts, and the best
    // prize of the scratch card that a day's new best earns.
    double honestHour() const {
        double day = 0;
        for (const auto& gift : field(field(world_, "gifts"), "daily").items()) {
            day = std::max(day, averageWorth(gift.value(), pools_, money_worth_));
        }
        double card = 0;
        for (const auto& prize : field(field(world_, "gifts"), "scratch_card").items()) {
            card = std::max(card, averageWorth(prize.value(), pools_, money_worth_));
        }
        const std::int64_t hours_apart = integerField(field(world_, "new_best_cards"), "hours_apart").value_or(24);
        return day + card * std::min(1.0, 24.0 / static_cast<double>(std::max<std::int64_t>(hours_apart, 1)));
    }

    // What the house hands an account in its first hour stays with it (its starter kit with its money, its codes, the
    // sign-in notice's present, the first run's scratch card, its achievements, an invitation's item), but for the
    // day's gift, which every day brings. That may be passed on once the hold lifts, and must not be worth more than
    // what honest play brings in the hold.
    void judgeWelcome() {
        const double an_hour = honestHour();
        double day = 0;
        for (const auto& gift : field(field(world_, "gifts"), "daily").items()) {
            day = std::max(day, averageWorth(gift.value(), pools_, money_worth_));
        }
        const double earned = static_cast<double>(hold_minutes_) * an_hour / 60;
        if (day > earned) {
            lines_.push_back(concat("the day's gift is worth ", std::llround(std::ceil(day)), ", more than the ",
                                    std::llround(std::floor(earned)), " that honest play brings in the ", hold_minutes_,
                                    " minutes after which a new account may pass it on"));
        }
    }

    // The week's prizes for play time stay with their winners, but they are handouts all the same: worth no more than
    // a handout may be, nor than honest play brings in the time they take, and none sold in a limited number.
    void judgePlayTime() {
        const Json& rewards = field(field(world_, "config"), "active_value");
        const double earned = static_cast<double>(prize_minutes_) * honestHour() / 60;
        for (std::size_t place = 0; place < rewards.size(); ++place) {
            const std::string what = concat("the play-time week's prize ", place + 1);
            const Bundle prize = itemOf(textField(rewards[place], "item").value_or(""),
                                        integerField(rewards[place], "amount").value_or(0));
            handout(what, prize);
            notLimited(what, prize);
            if (static_cast<double>(prize.worth(money_worth_)) > earned) {
                lines_.push_back(concat(what, " is worth ", prize.worth(money_worth_), ", more than the ",
                                        std::llround(std::floor(earned)), " that honest play brings in the ",
                                        prize_minutes_, " minutes that it takes"));
            }
        }
    }

    // Its tickets are counted by dividing by their value, and a week pays out no more than its tickets brought in at
    // the catalogue's values: so each prize must be of known items, and give at least one of each. Every week that
    // sold a ticket pays one of each item of the cheapest prize to each winner only if that is worth no more than a
    // ticket.
    void judgeLottery() {
        const Json& lottery = field(world_, "lottery");
        if (lottery.is_null()) return;
        if (const std::int64_t value = integerField(lottery, "ticket_value").value_or(0); value < 1) {
            lines_.push_back(concat("lottery.ticket_value is ", value, ", so the lottery sells no tickets"));
        }
        const Json& prizes = field(lottery, "prizes");
        if (!prizes.is_array() || prizes.empty()) lines_.push_back("lottery.prizes is empty, so no week can open");
        for (std::size_t index = 0; index < prizes.size(); ++index) {
            const std::string what = concat("the lottery's prize ", index + 1);
            Bundle items;
            for (const std::string& code : platform::textsField(prizes[index], "items")) items.items[code] = 1;
            expectKnown(what, items);
            notLimited(what, items);
            if (items.items.empty() || integerField(prizes[index], "amount").value_or(1) < 1) {
                lines_.push_back(concat(what, " gives no item"));
            }
        }
        const std::vector<LotteryPrize> payable = lotteryPrizes(lottery);
        const std::int64_t ticket_value = integerField(lottery, "ticket_value").value_or(0);
        const auto cheapest = std::ranges::min_element(payable, {}, &LotteryPrize::worth);
        if (cheapest != payable.end() && ticket_value >= 1 && cheapest->worth > ticket_value) {
            lines_.push_back(concat("one of each item of the lottery's cheapest prize is worth ", cheapest->worth,
                                    ", more than a ticket's ", ticket_value,
                                    ", so a week of few tickets has fewer winners than holders, or none"));
        }
    }

    // A box that draws from a category that gives nothing would be used up for nothing.
    void expectPools(const std::string& what, const Json& prize) {
        for (const std::string& word : categoriesDrawn(prize)) {
            if (pools_.of(word).empty())
                lines_.push_back(concat(what, " may draw any ", word, ", which gives no item"));
        }
    }

    void costs(const std::string& what, const Bundle& takes, const Bundle& gives) {
        expectKnown(what, takes);
        expectKnown(what, gives);
        if (gives.worth(money_worth_) > takes.worth(money_worth_)) {
            contradiction(what, gives.worth(money_worth_), takes.worth(money_worth_));
        }
    }

    void handout(const std::string& what, Bundle given) {
        expectKnown(what, given);
        given.money.clear();
        if (given.worth(money_worth_) > handout_limit_) {
            lines_.push_back(concat(what, " gives items worth ", given.worth(money_worth_), ", above the ",
                                    handout_limit_, " that values.handout_items_at_most allows"));
        }
    }

    void notLimited(const std::string& what, const Bundle& bundle) {
        for (const auto& [code, count] : bundle.items) {
            if (limited_.contains(code)) {
                lines_.push_back(concat(what, " gives ", code, ", which the world sells in a limited number"));
            }
        }
    }

    void expectKnown(const std::string& what, const Bundle& bundle) {
        for (const auto& [code, count] : bundle.items) {
            if (!findItem(code)) lines_.push_back(concat(what, " names ", code, ", which is not in the catalogue"));
        }
    }

    void contradiction(const std::string& what, std::int64_t gives, std::int64_t takes) {
        lines_.push_back(concat(what, " gives what is worth ", gives, " for what is worth ", takes));
    }

    const Json& world_;
    std::int64_t hold_minutes_;
    std::int64_t prize_minutes_;
    std::set<ItemCode> limited_;
    MoneyWorth money_worth_;
    std::int64_t handout_limit_;
    PrizePools pools_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> priceContradictions(const Json& world, std::int64_t hold_minutes, std::int64_t prize_minutes) {
    return Judge(world, hold_minutes, prize_minutes).judge();
}

}  // namespace quorvale::server

#include "simulation/dealer.h"

#include "common/city_trade.h"
#include "common/messages/auctions.h"
#include "common/messages/city_trade.h"
#include "common/messages/games.h"
#include "common/messages/guilds.h"
#include "common/messages/items.h"
#include "common/messages/offers.h"
#include "common/messages/phone.h"
#include "common/messages/shops.h"
#include "common/offers.h"
#include "common/shop_records.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

namespace offer = msg::offer;
namespace trade = msg::city_trade;
using platform::Message;
using enum RoomType;

constexpr Duration kPatience = 40s;
constexpr Duration kThinkingTime = 2500ms;  // A city trade that is locked sooner is called off.

}  // namespace

Dealer::Dealer(Troop& troop, const server::Login& login)
    : troop_(troop), clock_(troop.server.clock()), caller_(troop.server, troop.audit, login, 20ms) {
    caller_.heard.connect(*this, [this](const Message& message) {
        std::string first;
        readArg(message, 0, first);
        hearMarketplace(message, first);
        hearCity(message, first);
        hearOthers(message, first);
    });
}

template <typename... Args>
void Dealer::say(RoomType room, std::string_view type, const Args&... args) {
    caller_.send(room, Message::of(type, args...));
}

void Dealer::act() {
    for (const RoomType room : {kLobby, kMiniGame, kMarketplace, kCity}) {
        if (!caller_.isIn(room)) caller_.join(room, Bot::kLobby);
    }
    if (givesUp(kMarketplace)) startOffer();
    if (givesUp(kCity)) startCityTrade();
    if (givesUp(kLobby)) troop_.random.chance(0.5) ? recruit() : visitAuctions();
    if (givesUp(kMiniGame)) say(kMiniGame, troop_.random.chance(0.4) ? msg::kSearchDuel : msg::kLeaveDuel);
    if (troop_.random.chance(0.03)) say(kCity, msg::kTryCall, troop_.random.pick(troop_.forger.players));
    if (troop_.random.chance(0.3)) shiftGoods();
    say(kCity, msg::kCityTrade, trade::kAskList);
}

void Dealer::startOffer() {
    say(kMarketplace, offer::kAction, offer::kLeave);
    say(kMarketplace, offer::kAction, offer::kWithdraw);
    if (offering_.empty()) return say(kMarketplace, offer::kAction, offer::kMake, someItem());
    say(kMarketplace, offer::kAction, offer::kJoin, offering_);
}

void Dealer::startCityTrade() {
    if (trading_.empty()) return say(kCity, msg::kCityTrade, trade::kMake, someItem() + ":1");
    say(kCity, msg::kCityTrade, trade::kJoin, trading_);
}

// Also stores the last unit of what it wears.
void Dealer::shiftGoods() {
    const ItemCode& item = someItem();
    const bool stores = troop_.random.chance(0.5);
    const std::int64_t count = stores ? troop_.server.count(caller_.id(), item) : StorageRecord::kSmallestTransfer;
    say(kMiniGame, msg::kWear, caller_.id(), item);
    say(kLobby, stores ? msg::kStore : msg::kTakeOut, msg::kYes, platform::concat(item, ';', count));
    say(kLobby, msg::kGiveTo, msg::kGiftCurrency, troop_.random.pick(troop_.forger.players), 9);
}

void Dealer::recruit() {
    say(kLobby, msg::kMakeGuild, "Guild " + caller_.id(), "For everybody", "ALL");
    say(kLobby, msg::kInviteToGuild, msg::kYes, troop_.random.pick(troop_.forger.players));
}

void Dealer::visitAuctions() {
    say(kLobby, msg::kCreateAuction, someItem(), "5", "2");
    for (const std::string& id : troop_.server.realm().store.keys("auctions")) {
        if (troop_.random.chance(0.5)) say(kLobby, msg::kBid, id, platform::concat(troop_.random.integer(1, 5000)));
        if (troop_.random.chance(0.3)) say(kLobby, msg::kClaimAuction, id);
    }
}

void Dealer::hearMarketplace(const Message& message, const std::string& first) {
    if (message.type == offer::kList) {
        offering_.clear();
        for (const platform::Value& text : message.args) {
            const auto entry = OfferListEntry::parse(std::get<std::string>(text));
            if (!entry.busy && entry.seller != caller_.id()) offering_ = entry.seller;
        }
    }
    if (message.type != offer::kAction) return;
    keepWaiting(kMarketplace);
    if (first == offer::kStartedAsBuyer) {
        const ItemCode& item = someItem();
        say(kMarketplace, offer::kAction, offer::kSetItems, item, "1", "1", item, "1");
        say(kMarketplace, offer::kAction, offer::kSetCoins, 7);
        say(kMarketplace, offer::kAction, offer::kLock);
    }
    if (first == offer::kLock) say(kMarketplace, offer::kAction, offer::kAccept);
    if (first == offer::kVerifying) say(kMarketplace, offer::kAction, offer::kVerifyOk);
    if (first == offer::kDone) waits_until_.erase(kMarketplace);
}

void Dealer::hearCity(const Message& message, const std::string& first) {
    if (message.type == msg::kRingFrom) say(kCity, msg::kAcceptCall, first);
    if (message.type != msg::kCityTrade) return;
    if (first == trade::kList) {
        trading_.clear();
        for (const platform::Value& text : message.args) {
            const auto entry = CityTradeEntry::parse(std::get<std::string>(text));
            if (entry && entry->free && entry->player() != caller_.id()) trading_ = entry->player();
        }
        return;
    }
    keepWaiting(kCity);
    if (first == trade::kJoined) {
        say(kCity, msg::kCityTrade, trade::kAdd, someItem() + ":1");
        clock_.after(*this, kThinkingTime, [this] { say(kCity, msg::kCityTrade, trade::kLock); });
    }
    if (first == trade::kLocked) say(kCity, msg::kCityTrade, trade::kAccept);
    if (first == trade::kDone) waits_until_.erase(kCity);
}

void Dealer::hearOthers(const Message& message, const std::string& first) {
    if (message.type == msg::kGuildInvitation) say(kLobby, msg::kJoinGuild, first);
    if (message.type == msg::kDuelStarts) {
        clock_.after(*this, std::chrono::seconds(troop_.random.integer(1, 15)),
                     [this] { say(kMiniGame, msg::kDuelUpdate, msg::kDiedByRocket); });
    }
}

bool Dealer::givesUp(RoomType room) {
    if (clock_.now() < waits_until_[room]) return false;
    keepWaiting(room);
    return true;
}

void Dealer::keepWaiting(RoomType room) {
    waits_until_[room] =
        clock_.now() + platform::fromSeconds(troop_.random.real(0.3, 1) * platform::toSeconds(kPatience));
}

const ItemCode& Dealer::someItem() {
    return troop_.random.pick(troop_.forger.items);
}

}  // namespace quorvale::test

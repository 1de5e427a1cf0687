/*
 * Runs item trades between two members of a city room. A seller makes an offer, a buyer joins it,
 * either may change their side, the buyer locks and the seller accepts, upon which the items are
 * swapped in one transaction. Both members' states point to one shared Trade, so a change by
 * either is seen by both. Methods that may end a trade first take a shared pointer of their own,
 * since ending it resets those of the members.
 */
#include "server/city/city_trades.h"

#include <memory>
#include <utility>

#include "common/catalogue.h"
#include "common/chat_rules.h"
#include "common/city_trade.h"
#include "common/messages/city.h"
#include "common/messages/city_trade.h"
#include "common/refusals.h"
#include "platform/string_tools.h"
#include "server/city/city.h"
#include "server/trade_log.h"

namespace quorvale::server {
namespace {

namespace word = msg::city_trade;
using platform::concat;
using platform::escapeHtml;

// Long enough for the games' "Trading..." to be seen.
constexpr platform::Duration kDealTime = 800ms;

// The parties are told apart by address. `sideOf` and `partnerOf` take anyone but the seller for
// the buyer, so they may be asked only about a party to the trade. `locked` implies a buyer: only
// the buyer sets it, and it is cleared when they leave.
struct Trade {
    Member& seller;
    ItemCounts sold;
    Member* buyer = nullptr;
    ItemCounts paid{};
    bool locked = false;
    platform::Duration lockable_from{};

    ItemCounts& sideOf(const Member& member) { return &member == &seller ? sold : paid; }
    Member* partnerOf(const Member& member) const { return &member == &seller ? buyer : &seller; }
    std::vector<Member*> parties() const { return buyer ? std::vector{&seller, buyer} : std::vector{&seller}; }
};

// Empty while the member is in no trade; both parties hold the same one.
std::shared_ptr<Trade>& tradeOf(Member& member) {
    return member.state<std::shared_ptr<Trade>>();
}

template <typename... Args>
void tell(Member& member, std::string_view what, const Args&... args) {
    member.send(msg::kCityTrade, what, args...);
}

void showOffer(const Trade& trade) {
    // The action has room for one code, so an offer of several items shows the first, and an empty
    // offer shows none.
    City::setAction(trade.seller, CityAction::offering(trade.sold.empty() ? "" : trade.sold.begin()->first));
}

// The caller keeps the trade alive.
void dissolve(const Trade& trade) {
    // These may be the last references besides the caller's, and the trade is still read below.
    for (Member* party : trade.parties()) tradeOf(*party).reset();
    City::setAction(trade.seller, {});
}

// Escapes the reason itself, so callers pass plain text. The parties are told before the trade is
// dissolved.
void callOff(const Trade& trade, std::string_view reason) {
    for (Member* party : trade.parties()) {
        tell(*party, word::kLeft);
        party->send(msg::kCityAlert, concat("The trade is off. ", escapeHtml(reason)));
    }
    dissolve(trade);
}

// Nothing if a count would fall below 0.
std::optional<ItemCounts> changed(ItemCounts side, const ItemCounts& change, int sign) {
    for (const auto& [code, count] : change) {
        // A code not yet in the side starts from 0. With 3 held, taking 3 gives 0 and drops the
        // entry, while taking 4 gives -1 and fails. The side is a copy, so a failure leaves the
        // trade's own counts as they were.
        const std::int64_t sum = side[code] += sign * count;
        if (sum < 0) return std::nullopt;
        if (sum == 0) side.erase(code);
    }
    return side;
}

}  // namespace

CityTrades::CityTrades(Realm& realm) : realm_(realm) {
    Router<Member&>& routes = realm.city.routes.envelope(msg::kCityTrade);
    routes.on(word::kMake, *this, &CityTrades::make);
    routes.on(word::kJoin, *this, &CityTrades::join);
    routes.on(word::kAskList, *this, &CityTrades::list);
    routes.on(word::kAdd, *this, &CityTrades::add);
    routes.on(word::kRemove, *this, &CityTrades::remove);
    routes.on(word::kLock, *this, &CityTrades::lock);
    routes.on(word::kAccept, *this, &CityTrades::accept);
    routes.on(word::kLeave, *this, &CityTrades::leave);
    routes.on(word::kChat, *this, &CityTrades::chat);
    realm.city.left.connect(*this, [this](Member& member) { withdraw(member); });
}

std::optional<std::string> CityTrades::whyNotOffered(const Member& member,
                                                     const std::optional<ItemCounts>& items) const {
    // No items stands for a list that didn't parse or a count that would have fallen below 0.
    if (!items) return refusal::kCantBeTraded;
    for (const auto& [code, count] : *items) {
        if (isNonlisted(code)) return refusal::kCantBeTraded;
    }
    return whyNotGiven(realm_, {member.player(), *items});
}

void CityTrades::make(Member& member, const std::string& list) {
    const std::optional<ItemCounts> items = parseItemCountListStrictly(list);
    // Checked before `withdraw`, so a refused offer leaves the member in the trade they already
    // have.
    if (const auto why = whyNotOffered(member, items)) return member.send(msg::kCityAlert, escapeHtml(*why));
    withdraw(member);
    tradeOf(member) = std::make_shared<Trade>(Trade{member, *items});
    tell(member, word::kMade, formatItemCountList(entriesOf(*items)));
    showOffer(*tradeOf(member));
}

void CityTrades::join(Member& member, const std::string& seller_id) {
    Member* seller = member.room().find(seller_id);
    const std::shared_ptr<Trade> trade = seller ? tradeOf(*seller) : nullptr;
    // The member found may be in a trade as its buyer, which is not theirs to open to others.
    if (!trade || &trade->seller != seller) return member.send(msg::kCityAlert, "That trade is no longer open.");
    // Without this, a seller who joins their own offer would dissolve it in `withdraw` below.
    if (trade == tradeOf(member)) return;
    if (trade->buyer) return member.send(msg::kCityAlert, "That trader is busy with someone else.");
    // Has to come before the member's pointer is replaced, since it finds the trade to leave
    // through that pointer.
    withdraw(member);
    trade->buyer = &member;
    tradeOf(member) = trade;
    tell(member, word::kJoined, City::citizen(*seller).name, formatItemCountList(entriesOf(trade->sold)), seller->id());
    tell(*seller, word::kBuyerJoined, City::citizen(member).name, member.id());
}

void CityTrades::list(Member& member) {
    std::vector<std::string> entries;
    for (Member* other : member.room().members()) {
        const Trade* trade = tradeOf(*other).get();
        // Only sellers are listed, so a trade with a buyer doesn't appear twice.
        if (other == &member || !trade || &trade->seller != other) continue;
        entries.push_back(CityTradeEntry{other->player(), entriesOf(trade->sold), !trade->buyer}.format());
    }
    auto reply = platform::Message::of(msg::kCityTrade, word::kList, concat(entries.size()));
    reply.args.insert(reply.args.end(), entries.begin(), entries.end());
    member.send(reply);
}

void CityTrades::add(Member& member, const std::string& list) {
    change(member, list, 1, word::kPartnerAdded);
}

void CityTrades::remove(Member& member, const std::string& list) {
    change(member, list, -1, word::kPartnerRemoved);
}

void CityTrades::change(Member& member, const std::string& list, int sign, std::string_view word) {
    const std::shared_ptr<Trade> trade = tradeOf(member);
    if (!trade || list.empty()) return;
    const std::string& name = City::citizen(member).name;
    // Applies to both sides: what was locked must be what is swapped.
    if (trade->locked) return callOff(*trade, concat(name, " changed the items after the lock."));

    const std::optional<ItemCounts> items = parseItemCountListStrictly(list);
    // The whole new side is judged, not just the change: adding 2 and then 2 more is checked as 4.
    const std::optional<ItemCounts> side = items ? changed(trade->sideOf(member), *items, sign) : std::nullopt;
    if (const auto why = whyNotOffered(member, side)) {
        callOff(*trade, concat(name, " offered something that can't be traded."));
        return member.send(msg::kCityAlert, escapeHtml(*why));  // What held them back, to them alone.
    }

    // Both optionals hold a value here, since an empty side has been refused above and a side
    // exists only if the list parsed.
    trade->sideOf(member) = *side;
    if (Member* partner = trade->partnerOf(member)) tell(*partner, word, formatItemCountList(entriesOf(*items)));
    if (&member != &trade->seller) return;
    // Only the seller's changes start the wait again, because it is the buyer who locks. The
    // seller accepts after the lock, when any further change ends the trade.
    if (trade->buyer) trade->lockable_from = realm_.clock.now() + kLookBeforeLock;
    showOffer(*trade);
}

void CityTrades::lock(Member& member) {
    const std::shared_ptr<Trade> trade = tradeOf(member);
    if (!trade || trade->buyer != &member || trade->locked) return;
    // The lock may have been sent before the buyer saw the seller's last change. Ignoring it would
    // leave the buyer's game locked and the trade not.
    if (realm_.clock.now() < trade->lockable_from) return callOff(*trade, "It changed just as it was locked.");
    trade->locked = true;
    tell(trade->seller, word::kLocked);
}

void CityTrades::accept(Member& member) {
    const std::shared_ptr<Trade> trade = tradeOf(member);
    if (!trade || &trade->seller != &member || !trade->locked) return;
    const auto swapped = realm_.transact([&] {
        swapAndLog(realm_, {member.player(), trade->sold}, {trade->buyer->player(), trade->paid});
    });
    // A refused swap ends the trade, and both parties are told why.
    if (!swapped) return callOff(*trade, swapped.error().text);
    for (Member* party : trade->parties()) {
        tell(*party, word::kDealing);
        // The timer belongs to the party it captures. It doesn't use the trade, which is dissolved
        // right below.
        realm_.clock.after(*party, kDealTime, [party] { tell(*party, word::kDone); });
    }
    dissolve(*trade);
}

void CityTrades::leave(Member& member) {
    // Sent even if the member is in no trade.
    tell(member, word::kLeft);
    withdraw(member);
}

void CityTrades::withdraw(Member& member) {
    // Clears the member's pointer at once, while the local one keeps the trade alive to the end. A
    // buyer who leaves reopens the offer to others; a seller who leaves ends it.
    const std::shared_ptr<Trade> trade = std::exchange(tradeOf(member), nullptr);
    if (!trade) return;
    if (trade->buyer == &member) {
        // The seller's accept may be on its way, and must not meet the next buyer's lock.
        if (trade->locked) trade->lockable_from = realm_.clock.now() + kLookBeforeLock;
        trade->buyer = nullptr;
        trade->paid.clear();
        trade->locked = false;
        return tell(trade->seller, word::kBuyerLeft);
    }
    if (trade->buyer) {
        tell(*trade->buyer, word::kLeft);
        trade->buyer->send(msg::kCityAlert, concat(escapeHtml(City::citizen(member).name), " has left the trade."));
    }
    dissolve(*trade);
}

void CityTrades::chat(Member& member, Unread, const std::string& text) {
    const Trade* trade = tradeOf(member).get();
    if (!trade) return;
    // The name that came with the message is ignored in favour of the one on record. The text is
    // cut before escaping, so no entity is split.
    const std::string said = escapeHtml(platform::firstCharacters(text, chat::kLongestCityLine));
    for (Member* party : trade->parties()) tell(*party, word::kChat, escapeHtml(City::citizen(member).name), said);
}

}  // namespace quorvale::server

/*
 * Runs an offer trade from both sides, turning taps into messages to the marketplace and its
 * messages into changes of the panel, the private chat and the windows. A seller picks an item,
 * shows it as the own offer, and gets a partner panel when a buyer joins; a buyer asks to join and
 * gets a window once the answer arrives. Three things hold the state: the offer button's
 * visibility tells whether a trade runs, the chat partner whether somebody is there to answer, and
 * the panel whether the own offer is up. Closing the own offer through the panel first keeps a
 * later tradeClosed() from sending a withdrawal.
 */
#include "trade/offer_trade.h"

#include "common/catalogue.h"
#include "common/messages/lobby.h"
#include "common/refusals.h"
#include "items/offer_picker.h"
#include "lobby/chat.h"
#include "lobby/lobby_side_panel.h"
#include "platform/device/device.h"
#include "platform/string_tools.h"
#include "trade/buyer_window.h"
#include "trade/deal_animation.h"
#include "trade/offers_panel.h"
#include "trade/trade_verification.h"
#include "trade/trading_overlay.h"

namespace quorvale {
namespace {

namespace word = msg::offer;

constexpr Duration kPickPause = 1000ms;

// Where the seven worn codes begin.
constexpr std::size_t kSellerOutfitPosition = 3;
// The codes follow the number and the name here, so they take positions 2 to 8. A seller's message
// also has the item before them, which makes it 3 to 9.
constexpr std::size_t kBuyerOutfitPosition = 2;

Outfit outfitAt(const platform::Message& message, std::size_t position) {
    Outfit outfit;
    // The codes are read by position alone, so the order of kFigureSlots must be the order in
    // which the message lists them.
    for (const Slot slot : kFigureSlots) readArg(message, position++, outfit[slot]);
    return outfit;
}

// Does nothing when no such window is open, so callers need not know which side of a trade they
// are on or how far it has come.
template <typename Shown>
void removeIfShown(const AppRoot& hub) {
    if (Shown* shown = hub.windows.find<Shown>()) shown->remove();
}

}  // namespace

OfferTrade::OfferTrade(AppRoot& hub)
    : hub_(hub),
      chat_(hub.feature<Chat>()),
      offer_button_(hub.feature<LobbySidePanel>().offerButton()),
      panel_(hub.feature<LobbySidePanel>().offersPlace().add<OffersPanel>(*this)) {
    offer_button_.clicked.connect(*this, [this] { pickOfferItem(); });
    hub.events.started_up.connect(*this, [this] { reset(); });
    hub.events.lobby_left.connect(*this, [this] { reset(); });
    // The loading mark must be set after the reset, because the reset shows the list and that
    // hides the mark.
    hub.events.lobby_joining.connect(*this, [this] {
        reset();
        panel_.setLoading(true);
    });
    hub.events.marketplace_joined.connect(*this, [this] { panel_.setLoading(false); });
    addRoutes();
    addBidRoutes();
}

void OfferTrade::addRoutes() {
    Routes& routes = hub_.marketplace_routes;
    routes.on(word::kAlert, *this, [this](const std::string& html) { hub_.dialogs.alert(html); });
    routes.on(msg::kStaffOffer, *this, &OfferTrade::makeOffer);
    routes.on(word::kList, *this, &OfferTrade::listTrades);
    routes.on(word::kStopPrivateChat, chat_, &Chat::stopPrivateChatKeepingText);
    routes.on(word::kDone, *this, &OfferTrade::tradeDone);

    Router<>& actions = routes.envelope(word::kAction);
    actions.on(word::kStartedAsBuyer, *this, &OfferTrade::startAsBuyer);
    actions.on(word::kStartedAsSeller, *this, &OfferTrade::startAsSeller);
    actions.on(word::kPrivateChat, *this, &OfferTrade::startPrivateChat);
    // Only the buyer is gone: the own offer stays up and goes back to waiting for the next one.
    actions.on(word::kBuyerLeft, *this, [this] {
        panel_.partnerDisconnected();
        chat_.stopPrivateChat();
    });
    actions.on(word::kClosed, *this, &OfferTrade::tradeClosed);
    actions.on(word::kVerifying, *this,
               [this](const ItemCode& item, const std::string& bid_items, const std::string& buyer_name,
                      const std::string& seller_name, std::int32_t coins, std::int32_t green_cash) {
                   // A verification that is still open would show the earlier deal, so it is
                   // replaced and not kept.
                   removeIfShown<TradeVerification>(hub_);
                   hub_.windows.open<TradeVerification>(
                       hub_, TradeVerification::Deal{item, bid_items, buyer_name, seller_name, coins, green_cash});
               });
    actions.on(word::kExchanging, *this, &OfferTrade::exchanging);
    actions.on(word::kCancelled, *this, &OfferTrade::tradeCancelled);
    actions.on(word::kDone, *this, &OfferTrade::tradeDone);
}

// Bid changes come by two routes, directly and inside the action envelope, and both end in
// updateBid(). Arguments that may be missing are read as optional and become empty text.
void OfferTrade::addBidRoutes() {
    using OptionalText = std::optional<std::string>;
    hub_.marketplace_routes.on(word::kBidChanged, *this,
                               [this](const std::string& codes, std::int32_t amount, const std::string& what,
                                      const OptionalText& item, const OptionalText& quantity) {
                                   updateBid(codes, amount, what, item.value_or(""), quantity.value_or(""));
                               });

    Router<>& actions = hub_.marketplace_routes.envelope(word::kAction);
    actions.on(word::kBidChanged, *this,
               [this](std::int32_t amount, const std::string& what, const OptionalText& item) {
                   // This form has no list of codes, so an update of all slots that arrives this
                   // way is ignored.
                   updateBid(std::nullopt, amount, what, item.value_or(""), "");
               });
    // The same message serves both sides: the seller has a partner panel, the buyer a window, and
    // whichever is missing is passed over.
    actions.on(word::kLock, *this, [this] {
        if (PartnerPanel* partner = panel_.partner()) partner->partnerLocked();
        if (auto* window = hub_.windows.find<BuyerWindow>()) window->lockOffer();
    });
    actions.on(word::kUnlock, *this, [this] {
        if (PartnerPanel* partner = panel_.partner()) partner->showUnlocked();
        if (auto* window = hub_.windows.find<BuyerWindow>()) window->unlockedOffer();
    });
}

// A trade belongs to its room, and nothing of it may be left over for the next.
void OfferTrade::reset() {
    removeIfShown<OfferPicker>(hub_);
    removeIfShown<TradingOverlay>(hub_);
    // The list comes first. While the own offer shows, the panel would ignore the empty list, and
    // tradeClosed() would send a withdrawal for the room being left.
    panel_.showList();
    panel_.displayOffers({});
    tradeClosed();
}

void OfferTrade::pickOfferItem() {
    // A tap within 1000 ms of the last accepted one is dropped, so a quick double tap opens one
    // picker.
    if (!std::exchange(can_pick_, false)) return;
    hub_.stage.clock.after(*this, kPickPause, [this] { can_pick_ = true; });
    hub_.windows.open<OfferPicker>(hub_, OfferPicker::Picked(*this, [this](const ItemCode& item) {
                                       makeOffer(std::string(word::kSelect), item);
                                   }));
}

// Reached from the picker, with the select mode, and from a staff message that brings its own
// mode. The black list is checked before the mode, so a listed item raises the alert whatever the
// mode is.
void OfferTrade::makeOffer(const std::string& mode, const ItemCode& item) {
    if (isBlackListed(item)) return hub_.dialogs.alert(refusal::kBlackListed);
    if (mode != word::kSelect) return;
    if (!offer_button_.visible()) return hub_.dialogs.alert("Close the trade first!");
    sendTradeAction(hub_, word::kMake, item);
    panel_.setupMyOffer(item);
    offer_button_.hide();
}

void OfferTrade::closeCurrentOffer() {
    sendTradeAction(hub_, word::kWithdraw);
    panel_.showList();
    offer_button_.show();
}

// The chat partner stands for the buyer: without one there is nobody to refuse, and nothing is
// sent. The own offer stays up for others.
void OfferTrade::rejectCurrentPartner() {
    if (!chat_.partner()) return;
    sendTradeAction(hub_, word::kKickBuyer);
    chat_.stopPrivateChat();
    panel_.partnerDisconnected();
}

void OfferTrade::unlockCurrentPartner() {
    if (!chat_.partner()) return;
    sendTradeAction(hub_, word::kUnlock);
    hub_.device.audio.play("lock");
}

// The list replaces the own offer, but the offer button stays hidden, since the trade still runs
// and exchanging() depends on that.
void OfferTrade::acceptCurrentPartner() {
    if (!chat_.partner()) return;
    sendTradeAction(hub_, word::kAccept);
    panel_.showList();
    chat_.stopPrivateChat();
}

// Only asks to join. Nothing changes on screen until startAsBuyer() is called with the answer.
void OfferTrade::selectedOffer(const OfferListEntry& entry) {
    sendTradeAction(hub_, word::kJoin, entry.seller);
}

void OfferTrade::leaveCurrentOffer() {
    sendTradeAction(hub_, word::kLeave);
    offer_button_.show();
    chat_.stopPrivateChat();
    removeIfShown<BuyerWindow>(hub_);
}

// Each argument is one offer, and together they replace the whole list. Entries without an item
// and the player's own are left out.
void OfferTrade::listTrades(const platform::Message& message) {
    std::vector<OfferListEntry> entries;
    for (const platform::Value& argument : message.args) {
        std::string text;
        readValue(argument, text);
        OfferListEntry entry = OfferListEntry::parse(text);
        if (!entry.item.empty() && entry.seller != hub_.identity.player_id) entries.push_back(std::move(entry));
    }
    panel_.displayOffers(entries);
}

void OfferTrade::startAsBuyer(const std::string& number, const std::string& name, const ItemCode& item,
                              const platform::Message& message) {
    // An offer that was begun while the join was on its way has come too late.
    removeIfShown<OfferPicker>(hub_);
    // Drops an own offer without sending a withdrawal, and does nothing to a list that already
    // shows.
    panel_.showList();

    startPrivateChat(number, name);
    offer_button_.hide();
    removeIfShown<BuyerWindow>(hub_);
    hub_.windows.open<BuyerWindow>(hub_, Trader{name, outfitAt(message, kSellerOutfitPosition)}, item);
    hub_.records.refreshVault();
}

// The panel ignores the buyer if the own offer is no longer up, but the private chat starts either
// way.
void OfferTrade::startAsSeller(const std::string& number, const std::string& name, const platform::Message& message) {
    panel_.traderFound({name, outfitAt(message, kBuyerOutfitPosition)});
    startPrivateChat(number, name);
}

void OfferTrade::startPrivateChat(const std::string& number, const std::string& name) {
    // A number that cannot be parsed becomes 0.
    chat_.startPrivateChatWith(platform::toInt32(platform::parseInteger(number).value_or(0)), name);
}

// Only the seller's side uses this: without a partner panel the change is dropped. The word in
// what selects coins, green cash, one slot or all slots, and an unknown word changes nothing.
void OfferTrade::updateBid(const std::optional<std::string>& codes, std::int32_t amount, const std::string& what,
                           const ItemCode& item, const std::string& quantity) {
    PartnerPanel* partner = panel_.partner();
    if (!partner) return;
    if (what == word::kCoins) return partner->coinsUpdate(amount);
    if (what == word::kGreenCash) return partner->greenCashUpdate(amount);
    if (const auto slot = Bid::parseSlot(what)) return partner->itemUpdate(*slot, item, quantity);
    if (what != word::kAllSlots || !codes) return;
    const std::vector<ItemCode> listed = platform::split(*codes, ';');
    // With the codes "a;b", slots 0 and 1 are updated and later slots keep what they show. Codes
    // beyond the last slot are dropped, which also keeps the index valid for itemUpdate().
    for (std::size_t slot = 0; slot < std::min(listed.size(), Bid::kSlots); ++slot) {
        partner->itemUpdate(slot, listed[slot]);
    }
}

void OfferTrade::tradeClosed() {
    removeIfShown<TradeVerification>(hub_);
    removeIfShown<BuyerWindow>(hub_);
    // The own offer was refused or taken down. Saying so back also covers one made just after an earlier trade ended.
    if (panel_.showsMyOffer()) closeCurrentOffer();
    offer_button_.show();
    chat_.stopPrivateChat();
}

// The offer button is hidden for as long as a trade runs; with none, there is nothing to exchange.
void OfferTrade::exchanging() {
    if (offer_button_.visible()) return;
    // The own offer goes first so that tradeClosed() does not withdraw it in the middle of the
    // exchange. tradeClosed() then shows the offer button, so a repeated message stops at the
    // check above.
    panel_.showList();
    tradeClosed();
    hub_.windows.openOnce<TradingOverlay>();
}

void OfferTrade::tradeCancelled() {
    hub_.dialogs.alert("Trade Cancelled!");
    finishExchange();
}

void OfferTrade::tradeDone() {
    hub_.records.refreshRecords();
    hub_.layers.effects.add<DealAnimation>();
    finishExchange();
}

// Leaves the button and the chat alone, as exchanging() has already restored them. The vault is
// read again after a cancelled trade as well as a completed one.
void OfferTrade::finishExchange() {
    removeIfShown<BuyerWindow>(hub_);
    removeIfShown<TradingOverlay>(hub_);
    hub_.records.refreshVault();
}

}  // namespace quorvale

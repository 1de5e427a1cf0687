#pragma once

#include <optional>
#include <string>

#include "common/messages/offers.h"
#include "common/offers.h"
#include "shell/app_root.h"

namespace quorvale {

class Chat;
class OffersPanel;

// False if the marketplace room is not there to take it.
template <typename... Args>
bool sendTradeAction(AppRoot& hub, std::string_view command, const Args&... args) {
    return hub.net.marketplace_connection.send(msg::offer::kAction, command, args...);
}

// The player's part in an offer trade, as seller or as buyer: hub.feature<OfferTrade>().
// The side panel's offer button is hidden for as long as one runs.
class OfferTrade : public Owner {
public:
    explicit OfferTrade(AppRoot& hub);

    // The seller's.
    void closeCurrentOffer();
    void rejectCurrentPartner();
    void unlockCurrentPartner();
    void acceptCurrentPartner();

    // The buyer's.
    void selectedOffer(const OfferListEntry& entry);
    void leaveCurrentOffer();

    // The trade has ended without an exchange.
    void tradeClosed();

private:
    void addRoutes();
    void addBidRoutes();
    void reset();

    void pickOfferItem();
    void makeOffer(const std::string& mode, const ItemCode& item);

    void listTrades(const platform::Message& message);
    void startAsBuyer(const std::string& number, const std::string& name, const ItemCode& item,
                      const platform::Message& message);
    void startAsSeller(const std::string& number, const std::string& name, const platform::Message& message);
    void startPrivateChat(const std::string& number, const std::string& name);
    void updateBid(const std::optional<std::string>& codes, std::int32_t amount, const std::string& what,
                   const ItemCode& item, const std::string& quantity);
    void exchanging();
    void tradeCancelled();
    void tradeDone();
    void finishExchange();

    AppRoot& hub_;
    Chat& chat_;
    Button& offer_button_;
    OffersPanel& panel_;
    bool can_pick_ = true;
};

}  // namespace quorvale

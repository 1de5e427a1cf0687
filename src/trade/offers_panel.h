#pragma once

#include <vector>

#include "trade/offer_list.h"
#include "trade/partner_panel.h"

namespace quorvale {

// The side panel's view of offer trades: the list of the others' offers, or the own offer and its buyer.
class OffersPanel : public Node {
public:
    OffersPanel(Stage& stage, OfferTrade& trade);

    void setLoading(bool loading) { loading_.setVisible(loading); }

    // Both are ignored while the own offer shows.
    void displayOffers(const std::vector<OfferListEntry>& entries);
    void setupMyOffer(const ItemCode& item);
    // After the own offer, the list is empty until it is next filled.
    void showList();
    bool showsMyOffer() const { return static_cast<bool>(my_offer_); }

    // Both are ignored unless the own offer shows.
    void traderFound(const Trader& buyer);
    void partnerDisconnected();
    // Null while no buyer is shown.
    PartnerPanel* partner() const { return partner_.get(); }

private:
    OfferTrade& trade_;
    OfferList& list_;
    Node& loading_;
    Ref<Node> my_offer_;
    Ref<Node> no_partner_;
    Ref<PartnerPanel> partner_;
};

}  // namespace quorvale

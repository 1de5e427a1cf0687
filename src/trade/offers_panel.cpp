/*
 * Switches the side panel between the list of offers and the player's own offer. The own offer is
 * one node that holds the item card, the waiting view and, once a buyer comes, the partner panel,
 * so removing that node clears them together. The references to these nodes are the state: the
 * other methods test them to decide whether a call applies.
 */
#include "trade/offers_panel.h"

#include "common/widgets/waiting_overlay.h"
#include "lobby/lobby_side_panel.h"
#include "trade/offer_trade.h"
#include "trade/offered_item_card.h"

namespace quorvale {
namespace {

constexpr Rect kRect{0, 0, LobbySidePanel::kOffersRect.width, LobbySidePanel::kOffersRect.height};
constexpr Rect kItemRect{6, 6, 124, 70};

constexpr Rect kNoBuyerRect{6, 82, 124, 124};
constexpr Rect kNoBidRect{136, 6, 278, 200};
constexpr Rect kTitleRect{146, 52, 258, 22};
constexpr Rect kHintRect{166, 76, 218, 32};
constexpr Rect kCloseRect{215, 122, 120, 30};
constexpr BoxStyle kVacantBox{theme::kPanel, theme::kWellBox.radius};

// Everything is a child of one box, so hiding that box also hides the question mark in the buyer's
// place and the close button.
Node& addNoPartnerView(Node& parent, OfferTrade& trade) {
    Node& view = parent.add<Box>(kNoBidRect, kVacantBox);
    view.add<Box>(kNoBuyerRect, kVacantBox);
    view.add<TextField>(kNoBuyerRect, theme::kTitle.sized(56).colored(theme::kRowHover).centred(), "?");
    view.add<TextField>(kTitleRect, theme::kHeading.centred(), "Waiting for a buyer");
    view.add<TextField>(kHintRect, theme::kNote.centred().block(),
                        "Everyone in this lobby can see your offer\nand bid for it.");
    view.add<Button>(kCloseRect, "Close offer", theme::kCoral).onTap([&trade] { trade.closeCurrentOffer(); });
    return view;
}

}  // namespace

OffersPanel::OffersPanel(Stage& stage, OfferTrade& trade)
    : Node(stage),
      trade_(trade),
      list_(addAt<OfferList>(kRect.centre(), kRect.size())),
      loading_(add<WaitingOverlay>(kRect, theme::kWellBox.radius)) {
    list_.selected.connect(*this, [this](const OfferListEntry& entry) { trade_.selectedOffer(entry); });
}

void OffersPanel::displayOffers(const std::vector<OfferListEntry>& entries) {
    // A list that arrives while the own offer shows is dropped, not kept for later.
    if (!my_offer_) list_.displayOffers(entries);
}

void OffersPanel::setupMyOffer(const ItemCode& item) {
    if (my_offer_) return;
    // Emptied before it is hidden, so that old offers do not reappear when the list is shown
    // again.
    list_.displayOffers({});
    list_.hide();
    my_offer_ = add();
    my_offer_->add<OfferedItemCard>(kItemRect, "Your offer", item);
    no_partner_ = addNoPartnerView(*my_offer_, trade_);
}

void OffersPanel::showList() {
    if (my_offer_) my_offer_->remove();
    list_.show();
    loading_.hide();
}

void OffersPanel::traderFound(const Trader& buyer) {
    if (!my_offer_) return;
    // A buyer who is still shown is removed first, so that two panels never lie on each other.
    // That brings the waiting view back, which is why it is hidden only afterwards.
    partnerDisconnected();
    no_partner_->hide();
    partner_ = my_offer_->add<PartnerPanel>(trade_, buyer);
}

void OffersPanel::partnerDisconnected() {
    if (!partner_) return;
    partner_->remove();
    no_partner_->show();
}

}  // namespace quorvale

/*
 * Lays out a deal for the last confirmation: the offered item on the left, the bid on the right,
 * and OK and No below. The constructor builds it all from the deal and then pops the window open.
 * Answers go out through sendTradeAction, and neither button removes the window itself; if No
 * can't be sent, the OfferTrade feature is told that the trade is closed.
 */
#include "trade/trade_verification.h"

#include "common/catalogue.h"
#include "common/messages/offers.h"
#include "common/widgets/balance_pill.h"
#include "common/widgets/layout.h"
#include "trade/bid_view.h"
#include "trade/offer_trade.h"

namespace quorvale {
namespace {

// Both the size and the centre of the window come from this one rectangle, so they can't drift
// apart.
constexpr Rect kPlace{45, 15, 510, 310};
constexpr WindowLayout kLayout{
    .title = "Is this the deal?", .size = kPlace.size(), .centre = kPlace.centre(), .closable = false};

constexpr Rect kOfferWell{12, 44, 164, 214};
constexpr Rect kSellerRect{20, 48, 148, 24};
constexpr Point kOfferedCentre{94, 138};
constexpr double kOfferedSize = 96;
constexpr Rect kOfferedNameRect{20, 192, 148, 34};

constexpr Rect kArrowsRect{181, 136, 30, 30};

constexpr Rect kBidWell{216, 44, 282, 214};
constexpr Rect kBuyerRect{224, 48, 266, 24};
constexpr Grid kItemGrid{.area = {224, 76, 266, 142}, .columns = 2, .rows = 3, .gap = 5};
constexpr double kItemSize = 38;
constexpr Grid kMoneyGrid{.area = {224, 226, 266, 24}, .columns = 2, .gap = 5};

constexpr Rect kNoteRect{16, 268, 250, 30};
constexpr Rect kOkRect{282, 268, 120, 30};
constexpr Rect kNoRect{408, 268, 90, 30};
constexpr Rect kWaitingRect{16, 268, 380, 30};

void addBidItem(Node& parent, Rect cell, const ItemCount& item) {
    // The icon is centred in a square at the left of the cell, and the name takes the rest. In a
    // cell 44 high the inset is (44 - 38) / 2 = 3, so the name starts 47 from the cell's left and
    // ends 3 before its right.
    const double inset = (cell.height - kItemSize) / 2;
    parent.addAt<ItemIcon>({cell.x + cell.height / 2, cell.centre().y}, kItemSize, item.code).setAmount(item.count);
    const Rect name = Rect::between({cell.x + cell.height + inset, cell.y}, {cell.right() - inset, cell.bottom()});
    parent.add<TextField>(name, theme::kBody.block(), itemName(item.code));
}

}  // namespace

TradeVerification::TradeVerification(AppRoot& hub, const Deal& deal) : Window(hub.stage, kLayout) {
    addOffer(deal);
    body().add<Sprite>(kArrowsRect, Art{"trade/swap"});
    addBid(deal);

    Node& note = body().add<TextField>(kNoteRect, theme::kNote, "Nothing changes hands until you both say OK.");
    Button& ok = body().add<Button>(kOkRect, "OK", theme::kMint);
    // The deal is not captured, since the reference need not outlast the constructor. Once OK is
    // hidden it can't be tapped again, and the waiting mark, which reaches to x = 396, takes the
    // room of the note and most of the button. No starts at 408 and stays in reach.
    ok.onTap([this, &hub, &ok, &note] {
        sendTradeAction(hub, msg::offer::kVerifyOk);
        ok.hide();
        note.hide();
        addWaitingMark(body(), kWaitingRect, "Waiting for the other player's OK");
    });
    // Captures hub alone, so nothing of the window is touched after tradeClosed().
    body().add<Button>(kNoRect, "No", theme::kCoral).onTap([&hub] {
        // With the room gone, no answer would ever take the window away.
        if (!sendTradeAction(hub, msg::offer::kVerifyNo)) hub.feature<OfferTrade>().tradeClosed();
    });
    popOpen();
}

void TradeVerification::addOffer(const Deal& deal) {
    body().add<Box>(kOfferWell, theme::kWellBox);
    body().add<TextField>(kSellerRect, theme::kStrong.centred(), deal.seller_name + " offered: ");
    body().addAt<ItemIcon>(kOfferedCentre, kOfferedSize, deal.offered_item);
    body().add<TextField>(kOfferedNameRect, theme::kHeading.centred().block(), itemName(deal.offered_item));
}

void TradeVerification::addBid(const Deal& deal) {
    body().add<Box>(kBidWell, theme::kWellBox);
    body().add<TextField>(kBuyerRect, theme::kStrong.centred(), deal.buyer_name + " is offering: ");

    // Keeps the text up to and including its last ";", so "x;y;z" becomes "x;y;". Without any ";"
    // rfind gives npos, npos + 1 wraps to 0, and the bid has no items.
    const std::vector<ItemCount> items = parseItemCountList(deal.bid_items.substr(0, deal.bid_items.rfind(';') + 1));
    // Goes over the slots and not the items: an empty slot is drawn faint, and items past the last
    // slot are not shown.
    for (std::size_t slot = 0; slot < Bid::kSlots; ++slot) {
        const bool filled = slot < items.size();
        body().add<Box>(kItemGrid.cell(slot), theme::kRowBox).setAlpha(filled ? 1 : 0.3);
        if (filled) addBidItem(body(), kItemGrid.cell(slot), items[slot]);
    }

    // Both currencies get a pill, even at an amount of 0.
    const std::array money{std::pair{theme::kSun, deal.coins}, std::pair{theme::kMint, deal.green_cash}};
    for (std::size_t index = 0; index < money.size(); ++index) {
        const Rect cell = kMoneyGrid.cell(index);
        body().add<Box>(cell, theme::kRowBox);
        const Rect line{cell.x + theme::kGap, cell.y, cell.width - 2 * theme::kGap, cell.height};
        body().add<BalancePill>(line, money[index].first, BalancePill::Look::kBare).setAmount(money[index].second);
    }
}

}  // namespace quorvale

/*
 * Draws one auction as a tappable row, with the item and its maker on the left and the current bid
 * on the right. The row is built once from the record and keeps no fields to update, so fresh data
 * needs a new row.
 */
#include "trade/auction_row.h"

#include "common/catalogue.h"
#include "common/widgets/balance_pill.h"
#include "common/widgets/button.h"
#include "common/widgets/icons.h"
#include "common/widgets/item_icon.h"

namespace quorvale {
namespace {

// In a row 79 high, a side of 63 leaves 8 above and below the centred icon.
constexpr double kIconSide = 63;
constexpr Rect kNameRect{82, 9, 170, 20};
constexpr Rect kBadgeRect{82, 31, 16, 16};
constexpr Rect kMakerRect{102, 30, 160, 18};
constexpr Rect kEndRect{82, 51, 170, 18};
// From the row's right edge.
constexpr Rect kBidLabelRect{-112, 17, 86, 16};
// For a row 376 wide, the pill spans 260 to 352 and the arrow begins at 357.
constexpr Rect kBidRect{-116, 35, 92, 24};
constexpr Rect kArrowRect{-19, 33, 13, 13};

}  // namespace

AuctionRow::AuctionRow(Stage& stage, double width, const AuctionRecord& auction, std::function<void()> on_tap)
    : Node(stage) {
    makeTappable(*this, add<Box>(Rect{0, 0, width, kHeight}, theme::kRowBox), std::move(on_tap));
    addAt<ItemIcon>({kHeight / 2, kHeight / 2}, kIconSide, auction.item);
    add<TextField>(kNameRect, theme::kStrong.sized(13), itemName(auction.item));

    const bool is_house = auction.creator_name == kHouseName;
    add<Sprite>(kBadgeRect, Art{is_house ? "trade/house_badge" : "trade/player_badge"});
    add<TextField>(kMakerRect, theme::kNote, "Auction by " + auction.creator_name);
    const bool is_running = auction.ended == false;
    add<TextField>(kEndRect, theme::kBody.bolded().colored(is_running ? theme::kMint : theme::kCoral),
                   is_running ? "Ends in " + auction.time_left : "Auction Ended!");

    Node& right = addAt({width, 0});
    // The same highest_bid figure is shown in both cases: until someone bets, it stands for the
    // minimum.
    right.add<TextField>(kBidLabelRect, theme::kNote, auction.best_bidder.empty() ? "Minimum bet" : "Best bet");
    right.add<BalancePill>(kBidRect).setAmount(auction.highest_bid);
    right.add<Sprite>(kArrowRect, icon("right", theme::kMuted));
}

}  // namespace quorvale

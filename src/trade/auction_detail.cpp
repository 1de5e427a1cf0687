/*
 * Builds the view of one auction from a record: the lot, the best bid and the player's own total,
 * and below them either the bidding controls or the result. Taps send a message over the lobby
 * connection and raise the overlay passed in by the owner of the view. The answers come back
 * through showOwnTotal and showOwnBestBid, which change the figures in place without building the
 * view again.
 */
#include "trade/auction_detail.h"

#include "common/catalogue.h"
#include "common/messages/auctions.h"
#include "common/records.h"
#include "common/widgets/item_icon.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

constexpr Rect kLotRect{0, 0, 150, 160};
constexpr double kIconSide = 100;
// 75 is half of the lot's width of 150. With a side of 100 the icon spans 12 to 112 downwards,
// which ends above the name at 117.
constexpr Point kIconCentre{75, 62};
constexpr Rect kItemNameRect{6, 117, 138, 20};
constexpr Rect kEndRect{6, 136, 138, 18};

constexpr Rect kBestRect{156, 0, 220, 104};
constexpr Rect kBestPictureRect{168, 12, 48, 48};
constexpr Rect kBestLabelRect{226, 17, 140, 16};
constexpr Rect kBestNameRect{226, 33, 140, 22};
constexpr Rect kBestBidLine{168, 70, 196, 24};
constexpr Rect kOwnRect{156, 110, 220, 50};
constexpr Rect kOwnTotalLine{168, 123, 196, 24};
constexpr double kAmountWidth = 110;

constexpr Rect kActionRect{0, 166, 376, 84};
constexpr Rect kStatusRect{12, 172, 352, 32};
constexpr Rect kBidFieldRect{12, 209, 230, 30};
constexpr Rect kBidButtonRect{250, 209, 114, 31};
constexpr Rect kClaimRect{118, 209, 140, 31};

// The pill is flush with the line's right end and the label gets the rest. A line at 168 that is
// 196 wide ends at 364, so the pill starts at 254 and the label keeps 86.
BalancePill& addAmountLine(Node& parent, Rect line, std::string_view label, std::int64_t amount) {
    parent.add<TextField>(Rect{line.x, line.y, line.width - kAmountWidth, line.height}, theme::kBody, label);
    auto& pill = parent.add<BalancePill>(Rect{line.right() - kAmountWidth, line.y, kAmountWidth, line.height});
    pill.setName(std::string(label) + " amount");
    pill.setAmount(amount);
    return pill;
}

}  // namespace

AuctionDetail::AuctionDetail(AppRoot& hub, const AuctionRecord& auction, WaitingOverlay& waiting)
    : Node(hub.stage), hub_(hub), waiting_(waiting) {
    for (const Rect& rect : {kLotRect, kActionRect}) add<Box>(rect, theme::kWellBox);
    for (const Rect& rect : {kBestRect, kOwnRect}) add<Box>(rect, theme::kRowBox);
    addAt<ItemIcon>(kIconCentre, kIconSide, auction.item);
    add<TextField>(kItemNameRect, theme::kStrong.centred(), itemName(auction.item));

    // An empty bidder id means that nobody has bet yet: no picture is loaded, and a placeholder
    // stands in for the name.
    const bool has_bidder = !auction.best_bidder.empty();
    best_picture_ = &add<ProfilePicture>(kBestPictureRect, hub.config.graph_url);
    if (has_bidder) best_picture_->loadPic(auction.best_bidder);
    add<TextField>(kBestLabelRect, theme::kNote, "Best bidder");
    best_name_ = &add<TextField>(kBestNameRect, theme::kStrong.sized(14),
                                 has_bidder ? auction.best_bidder_name : std::string(kNobodyName));
    best_bid_ = &addAmountLine(*this, kBestBidLine, "Best bet", auction.highest_bid);
    // Totals are keyed by player id. A player without an entry has not bet, and sees 0.
    const auto own = auction.totals.find(hub.identity.player_id);
    own_total_ = &addAmountLine(*this, kOwnTotalLine, "Your total", own == auction.totals.end() ? 0 : own->second);

    // One branch or the other is built, never both. After addResult the bid field stays null,
    // which showOwnTotal has to test for.
    auction.ended == true ? addResult(auction) : addBidding(auction);
}

void AuctionDetail::addBidding(const AuctionRecord& auction) {
    add<TextField>(kEndRect, theme::kBody.bolded().colored(theme::kMint).centred(), "Ends in " + auction.time_left);
    add<TextField>(kStatusRect, theme::kNote.block(),
                   "A bet adds to your total, which must come out on top. If you are outbid, claim your coins back "
                   "here when the auction has ended.");
    bid_field_ = &addAmountField(*this, kBidFieldRect, "Coins to add");
    // The id is captured by value because the tap comes after the constructor's record reference
    // may have ended. The amount goes out as typed, and the overlay is shown just when send
    // reports success, since otherwise no answer would come to end the wait.
    add<Button>(kBidButtonRect, "Bet", theme::kMint).onTap([this, id = auction.id] {
        waiting_.setVisible(hub_.net.lobby_connection.send(msg::kBid, id, bid_field_->text()));
    });
}

void AuctionDetail::addResult(const AuctionRecord& auction) {
    // An entry in the totals means that the player took part, and winning also needs the best
    // bidder to be the player. Someone with a total of 300 while another player leads is told of
    // being outbid, and claims with the same button as a winner.
    const bool has_bid = auction.totals.contains(hub_.identity.player_id);
    const bool has_won = has_bid && auction.best_bidder == hub_.identity.player_id;
    add<TextField>(kEndRect, theme::kBody.bolded().colored(theme::kCoral).centred(), "Auction Ended!");
    add<TextField>(kStatusRect, theme::kHeading.centred(),
                   has_won   ? "You won! The item is yours."
                   : has_bid ? "You were outbid. Your coins are waiting."
                             : "You didn't take part.");
    add<Button>(kClaimRect, "Claim", has_bid ? theme::kMint : theme::kMuted).onTap([this, has_bid, id = auction.id] {
        // Without a bet nothing is sent, so the overlay is not raised either.
        if (!has_bid) return hub_.dialogs.alert("You didn't bet anything in this Auction, you won't get anything.");
        waiting_.setVisible(hub_.net.lobby_connection.send(msg::kClaimAuction, id));
    });
}

// The argument is the new total, not the coins just added, so it replaces the figure shown.
void AuctionDetail::showOwnTotal(std::int64_t total) {
    own_total_->setAmount(total);
    // Or the second half of a double tap would bet the same again.
    if (bid_field_) bid_field_->setText("");
}

// When the player leads, their total is also the highest bid, so one number fills both pills: a
// total of 350 shows as 350 in each. The name and picture change along with it.
void AuctionDetail::showOwnBestBid(std::int64_t total, const std::string& own_name) {
    showOwnTotal(total);
    best_bid_->setAmount(total);
    best_name_->setText(own_name);
    best_picture_->loadPic(hub_.identity.player_id);
}

}  // namespace quorvale

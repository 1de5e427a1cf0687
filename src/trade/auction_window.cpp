/*
 * Shows the list of auctions and, after a tap on a row, the detail of one. Both views load through
 * reload, which chooses by whether auction_id_ is set, and both reads pass through accept before
 * anything is drawn. Later changes to a bid arrive through showUpdate and go to the open detail.
 */
#include "trade/auction_window.h"

#include "common/messages/auctions.h"
#include "common/tables.h"
#include "common/widgets/icons.h"
#include "platform/json.h"
#include "shell/app_root.h"
#include "trade/auction_row.h"

namespace quorvale {
namespace {

using platform::Json;

constexpr WindowLayout kLayout{.title = "Auctions", .size = {400, 328}, .scale = 0.9};
constexpr Rect kReloadRect{334, 9, 25, 25};
constexpr Rect kContentRect{12, Window::kContentTop, AuctionDetail::kSize.width, AuctionDetail::kSize.height};
constexpr Rect kNoteRect{12, 299, 376, 20};
constexpr double kRowPitch = 85;
constexpr int kMostListed = 50;

}  // namespace

AuctionWindow::AuctionWindow(AppRoot& hub)
    : Window(hub.stage, kLayout),
      hub_(hub),
      list_(body().add<TouchScrollPanel>(kContentRect, "There are no auctions at the moment.")) {
    body().add<Button>(kReloadRect, icon("refresh"), "reload", theme::kSky).onTap([this] { reload(); });
    body().add<TextField>(kNoteRect, theme::kNote.centred(),
                          "Guild members can start an auction from their guild's window.");
    reload();
}

void AuctionWindow::reload() {
    waiting().show();
    // Dropping earlier reads keeps a late answer from adding its rows to a list that a newer read
    // fills, or from replacing a newer view.
    reading_.cancelAll();
    const platform::Client& client = hub_.net.second_client;
    if (!auction_id_) {
        list_.clear();
        const platform::RangeQuery query{.table = std::string(table::kAuctions),
                                         .index = std::string(table::kHighestBidIndex),
                                         .limit = kMostListed};
        return client.loadRange(query, reading_, [this](const platform::Result<Json>& records) {
            if (accept(records)) showList(*records);
        });
    }
    hub_.net.lobby_connection.send(msg::kUpdateAuction, *auction_id_);
    client.load(table::kAuctions, *auction_id_, reading_, [this](const platform::Result<Json>& record) {
        if (!accept(record)) return;
        // The list is hidden once the record has arrived, so a failed read leaves it in view. The
        // old detail goes first, or a reload would stack two in the same place.
        list_.hide();
        if (detail_) detail_->remove();
        detail_ = body().addAt<AuctionDetail>(kContentRect.topLeft(), hub_, AuctionRecord::parse(*record), waiting());
    });
}

bool AuctionWindow::accept(const platform::Result<Json>& read) {
    waiting().hide();
    if (read) return true;
    // If the first read of an auction fails, the id is dropped and the next reload reads the list
    // again. With a detail already open the id stays, so a reload retries that auction.
    if (!detail_) auction_id_.reset();
    hub_.dialogs.alert("Something went wrong! You may try again.");
    return false;
}

void AuctionWindow::showList(const Json& records) {
    for (const Json& record : records) {
        const AuctionRecord auction = AuctionRecord::parse(record);
        // The number of rows already placed gives the position: 0, 85, 170 and so on, with a gap
        // of 6 between rows 79 high.
        const Point place{0, list_.content().children().size() * kRowPitch};
        list_.content().addAt<AuctionRow>(place, kContentRect.width, auction, [this, id = auction.id] {
            auction_id_ = id;
            reload();
        });
    }
    list_.update();
}

// The wait ends even if there is no detail or no amount to show. A kind other than the highest
// bid, or none, changes just the player's own total.
void AuctionWindow::showUpdate(const std::optional<std::string>& kind, std::optional<std::int32_t> amount,
                               const std::optional<std::string>& name) {
    waiting().hide();
    if (!detail_ || !amount) return;
    kind == msg::kHighestBid ? detail_->showOwnBestBid(*amount, name.value_or("")) : detail_->showOwnTotal(*amount);
}

}  // namespace quorvale

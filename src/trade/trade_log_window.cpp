/*
 * Asks the lobby connection for a trade log and for single trades, and shows the replies. The
 * first request goes out at once, or for staff after they have entered a player ID. showLog then
 * appends a bare row for each entry, and fillRows fills those that come into view. A tap on a row
 * asks for its detail, which showDetail lays over the list. A request that was sent puts up the
 * waiting mark, and either reply takes it down.
 */
#include "trade/trade_log_window.h"

#include <algorithm>
#include <cmath>

#include "common/messages/offers.h"
#include "common/widgets/field.h"
#include "common/widgets/profile_picture.h"
#include "platform/string_tools.h"
#include "shell/app_root.h"
#include "shell/picture_tile.h"
#include "trade/trade_log_row.h"

namespace quorvale {
namespace {

using platform::Message;

constexpr WindowLayout kLayout{.title = "TRADELOG", .size = {560, 380}};
constexpr Rect kWellRect{12, 44, 536, 324};
constexpr Rect kListRect{20, 50, 518, 312};
constexpr double kFirstRowY = 20;
constexpr double kRowPitch = 60;
// A reply holds the latest 100 trades. The window takes no more than a few replies' worth.
constexpr std::size_t kMostRowsOfAReply = 100;
constexpr std::size_t kMostRows = 500;

constexpr Rect kSearchPictureRect{235, 84, 90, 90};
constexpr Rect kSearchTitleRect{150, 186, 260, 22};
constexpr Rect kSearchFieldRect{170, 218, 220, 28};
constexpr Rect kCheckRect{225, 258, 110, 30};

constexpr Rect kTimeRect{130, 70, 300, 26};
constexpr Rect kBuyerColumn{40, 116, 200, 200};
constexpr Rect kSellerColumn{320, 116, 200, 200};
constexpr Rect kArrowsRect{256, 192, 48, 48};
// From the corner of a column.
constexpr Rect kPictureRect{40, 22, 120, 120};
constexpr Rect kTraderRect{8, 152, 184, 36};

}  // namespace

TradeLogWindow::TradeLogWindow(AppRoot& hub)
    : Window(hub.stage, kLayout),
      hub_(hub),
      list_(body().add<Box>(kWellRect, theme::kWellBox).add<TouchScrollPanel>(kListRect, "No trades yet.")) {
    list_.clear();
    // The rows between the present y and the one the list is heading for are filled before they
    // come past.
    list_.heading.connect(*this, [this](double y) { fillRows(list_.content().y(), y); });
    if (hub.identity.admin_word == hub.config.staff_word) {
        addSearchBox();
    } else {
        ask(Message::of(msg::kTradeLog));
    }
}

void TradeLogWindow::addSearchBox() {
    Node& box = body().add();
    box.add<Sprite>(kSearchPictureRect, paintedIn("items/book", theme::kSky, theme::kSun));
    box.add<TextField>(kSearchTitleRect, theme::kHeading.centred(), "Whose trades?");
    InputField& id = addField(box, kSearchFieldRect, "Player ID");
    // The text is read before the box is removed, since the field is a child of the box.
    const auto search = [this, &box, &id] {
        ask(Message::of(msg::kTradeLog, id.text()));
        box.remove();
    };
    box.add<Button>(kCheckRect, "Check", theme::kMint).onTap(search);
    id.submitted.connect(box, search);
}

void TradeLogWindow::ask(const Message& request) {
    // The mark follows the result of the send: with nothing sent, no reply would come to hide it.
    waiting().setVisible(hub_.net.lobby_connection.send(request));
}

void TradeLogWindow::showLog(const std::string& log, const std::string& heading) {
    Node& rows = list_.content();
    // Rows are added below those already there. With 450 in the list, most is min(550, 500) = 500,
    // so this reply adds 50 at the most.
    const std::size_t most = std::min(rows.children().size() + kMostRowsOfAReply, kMostRows);
    // Read a piece at a time, since a reply may be all separators.
    for (std::string_view rest = log; !rest.empty() && rows.children().size() < most;) {
        const std::string text(rest.substr(0, rest.find(TradeLogEntry::kSeparator)));
        // Goes past the piece and its separator. The last piece may have no separator after it,
        // and the min keeps the step within the text: for a final "ab" it is min(3, 2) = 2.
        rest.remove_prefix(std::min(text.size() + 1, rest.size()));
        const std::optional<TradeLogEntry> entry = TradeLogEntry::parse(text);
        // A piece that doesn't parse takes no row. Since y is counted from the rows present, it
        // leaves no gap either.
        if (!entry) continue;
        const double y = kFirstRowY + kRowPitch * static_cast<double>(rows.children().size());
        rows.addAt<TradeLogRow>({kListRect.width / 2, y}, *entry,
                                [this, id = entry->id, text] { ask(Message::of(msg::kTradeDetail, id, text)); });
    }
    list_.update();
    // Nothing moves here, so both ends are the same y, and the rows now in view are filled.
    fillRows(list_.content().y(), list_.content().y());
    waiting().hide();
    title().setText(heading.empty() ? std::string(kLayout.title) : platform::upperCase(heading));
}

void TradeLogWindow::fillRows(double from_y, double to_y) {
    const auto& rows = list_.content().children();
    // Scrolling down makes y negative, so the larger y is the upper end of the stretch.
    const double top = -std::max(from_y, to_y);
    const double bottom = kListRect.height - std::min(from_y, to_y);
    // With both ends at y = -600, top is 600 and bottom 912: the first row is floor(580 / 60) = 9
    // and the last is 15, whose centre at 920 lies below the edge while its frame reaches above
    // it.
    const double first = std::floor((top - kFirstRowY) / kRowPitch);
    // A negative number must not be cast to an unsigned type, and near the top of the list first
    // can be -1.
    for (auto i = static_cast<std::size_t>(std::max(first, 0.0)); i < rows.size(); ++i) {
        if (kFirstRowY + kRowPitch * static_cast<double>(i) - kRowPitch > bottom) break;
        static_cast<TradeLogRow&>(*rows[i]).fill();
    }
}

void TradeLogWindow::showDetail(const std::string& time, const std::string& detail) {
    waiting().hide();
    // A reply without a time opens no pane and leaves one that is already open.
    if (time.empty()) return;
    if (detail_) detail_->remove();
    detail_ = body().add<Box>(kWellRect, theme::kWellBox);
    detail_->add<TextField>(kTimeRect, theme::kTitle.colored(theme::kPaper).centred(), time);
    detail_->add<Sprite>(kArrowsRect, Art{"trade/swap"});
    const TradeLogDetail players = TradeLogDetail::parse(detail);
    addTrader(kBuyerColumn, players.buyer, "buyer is " + players.buyer_name);
    addTrader(kSellerColumn, players.seller, "seller is " + players.seller_name);
}

void TradeLogWindow::addTrader(Rect column, const PlayerId& player, const std::string& caption) {
    Node& card = detail_->add<Box>(column, theme::kRowBox).addAt(column.topLeft());
    card.add<ProfilePicture>(kPictureRect, hub_.config.graph_url).loadPic(player);
    card.add<TextField>(kTraderRect, theme::kStrong.centred().block(), platform::upperCase(caption));
}

void TradeLogWindow::close() {
    // Nothing here resets detail_, so this counts on the Ref being empty once its node is removed;
    // otherwise a second call would not get to the window itself.
    if (detail_) return detail_->remove();
    remove();
}

}  // namespace quorvale

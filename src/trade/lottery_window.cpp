/*
 * Shows the weekly lottery and lets the player buy tickets with items. The constructor builds the
 * nodes, then read() loads the record and fill() spreads it over them. Buying runs from the item
 * picker through the amount dialog to a lobby message. The waiting overlay covers a reload, the
 * picking and the sending.
 */
#include "trade/lottery_window.h"

#include <algorithm>

#include "common/messages/auctions.h"
#include "common/tables.h"
#include "common/widgets/icons.h"
#include "common/widgets/layout.h"
#include "common/widgets/profile_picture.h"
#include "items/amount_dialog.h"
#include "items/item_picker.h"
#include "platform/json.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

using platform::concat;

constexpr WindowLayout kLayout{.title = "Weekly lottery", .size = {440, 304}, .centre = {300, 200}};
constexpr Rect kEndRect{200, 9, 166, 25};
constexpr Rect kRefreshRect{374, 9, 25, 25};

constexpr Rect kPrizeRect{12, 44, 288, 90};
constexpr Rect kPrizeLabel{22, 48, 268, 18};
constexpr Rect kAmountRect{20, 72, 66, 52};
constexpr Grid kPrizeIcons{{94, 70, 194, 56}, 3};
constexpr double kPrizeSide = 56;

constexpr Rect kWinnersRect{12, 140, 288, 106};
constexpr Rect kWinnersLabel{22, 144, 268, 18};
constexpr Grid kWinnerPlaces{{18, 166, 276, 74}, 3};
constexpr double kPictureSide = 52;
constexpr double kNameHeight = 20;

constexpr Rect kTicketsLabel{310, 44, 118, 20};
constexpr Point kTicketsCorner{308, 68};
constexpr Rect kChanceRect{16, 254, 282, 20};
constexpr Rect kPriceNoteRect{16, 274, 288, 18};
constexpr Rect kBuyRect{308, 256, 120, 36};

constexpr std::int64_t kLastDay = 6;

// The day counts up to 6: day 2 gives "Ends in 4 days" and day 6 "Ends in 24 hours". Days outside
// 1 to 6 give "Ended", as does a lottery not known to be still running.
std::string endText(std::int64_t day, std::optional<bool> ended) {
    if (ended != false || day <= 0 || day > kLastDay) return "Ended";
    return day == kLastDay ? "Ends in 24 hours" : concat("Ends in ", kLastDay - day, " days");
}

}  // namespace

LotteryWindow::LotteryWindow(AppRoot& hub) : Window(hub.stage, kLayout), hub_(hub) {
    end_text_ = &body().add<TextField>(kEndRect, theme::kStrong.colored(theme::kMint).rightAligned());
    body().add<Button>(kRefreshRect, icon("refresh"), "reload", theme::kSky).onTap([this] {
        waiting().show();
        read();
    });

    body().add<Box>(kPrizeRect, theme::kRowBox);
    body().add<TextField>(kPrizeLabel, theme::kNote, "Each winner gets");
    reward_ = &body().add();
    reward_amount_ = &reward_->add<TextField>(kAmountRect, theme::kTitle.sized(26).centred());
    for (std::size_t i = 0; i < reward_icons_.size(); ++i) {
        reward_icons_[i] = &reward_->addAt<ItemIcon>(kPrizeIcons.cell(i).centre(), kPrizeSide);
    }

    body().add<Box>(kWinnersRect, theme::kRowBox);
    body().add<TextField>(kWinnersLabel, theme::kNote, "Winners");
    winners_ = &body().add();
    // Fills the places until a record arrives.
    showWinners({});

    tickets_text_ = &body().add<TextField>(kTicketsLabel, theme::kStrong, "Your tickets");
    tickets_ = &body().addAt<TicketsPanel>(kTicketsCorner);
    chance_ = &body().add<TextField>(kChanceRect, theme::kStrong.colored(theme::kSun));
    body().add<TextField>(kPriceNoteRect, theme::kNote, "You pay with items. Their whole value buys the tickets.");
    body().add<Button>(kBuyRect, "Buy tickets", theme::kMint).onTap([this] { chooseItemForLottery(); });

    popOpen();
    // Comes last, because fill() writes to the nodes made above.
    read();
}

void LotteryWindow::close() {
    shrinkAway({}, 0.3, 1s, Ease::kBackInOut);
}

void LotteryWindow::read() {
    // Hides the former prize while the new record loads; fill() shows it again.
    reward_->hide();
    hub_.net.second_client.load(table::kEvents, kLotteryKey, *this,
                                [this](const platform::Result<platform::Json>& record) {
                                    if (record) fill(LotteryRecord::parse(*record));
                                });
}

// Fields of the record may be absent, and a text whose field is absent keeps what it showed
// before.
void LotteryWindow::fill(const LotteryRecord& lottery) {
    if (lottery.day) end_text_->setText(endText(*lottery.day, lottery.ended));
    if (lottery.ended.has_value()) showWinners(lottery);
    if (lottery.amount) reward_amount_->setText(concat(*lottery.amount, 'x'));
    // Bounded by both lists: items beyond the icons are not shown, and icons beyond the items stay
    // as they are.
    for (std::size_t i = 0; i < std::min(lottery.items.size(), reward_icons_.size()); ++i)
        reward_icons_[i]->show(lottery.items[i]);
    showOwnTickets(lottery);
    waiting().hide();
    reward_->show();
}

// Rebuilds all the places, as many as the grid has columns. Before the end each shows a question
// mark; afterwards further winners are left out, and a place without a winner keeps an empty name.
void LotteryWindow::showWinners(const LotteryRecord& lottery) {
    winners_->removeChildren();
    for (std::size_t i = 0; i < static_cast<std::size_t>(kWinnerPlaces.columns); ++i) {
        const Rect place = kWinnerPlaces.cell(i);
        const Rect square{place.centre().x - kPictureSide / 2, place.y, kPictureSide, kPictureSide};
        auto& picture = winners_->add<ProfilePicture>(square, hub_.config.graph_url);
        auto& name = winners_->add<TextField>(Rect{place.x, place.bottom() - kNameHeight, place.width, kNameHeight},
                                              theme::kBody.centred());
        if (lottery.ended != true) {
            winners_->add<TextField>(square, theme::kTitle.sized(26).colored(theme::kMuted).centred(), "?");
            name.setText("To be drawn");
        } else if (i < lottery.winners.size()) {
            picture.loadPic(lottery.winners[i].id);
            name.setHtml(lottery.winners[i].name);
        }
    }
}

void LotteryWindow::showOwnTickets(const LotteryRecord& lottery) {
    const PlayerId& self = hub_.identity.player_id;
    const auto own = lottery.tickets.find(self);
    // A player who is not in the ticket list has no tickets, which is not an error.
    const bool takes_part = own != lottery.tickets.end();
    tickets_->showTickets(takes_part ? own->second : 0);
    tickets_text_->setText(takes_part ? concat("Your tickets(", own->second, ')') : "Your tickets");
    if (!takes_part) return chance_->setText("Winning chances 0:100");
    // Without a total no share can be worked out, so the line keeps its former text.
    if (!lottery.total_tickets) return;

    if (lottery.ended == false) {
        // Holding 5 of 40 tickets is a share of 0.125, shown as 12.5 in 100. The 1.0 keeps the
        // division from dropping the fraction, and a total of 0 is never divided by.
        const double share = *lottery.total_tickets > 0 ? 1.0 * own->second / *lottery.total_tickets : 0;
        return chance_->setText(concat("Winning chances ", share * 100, ":100"));
    }
    // Winners are matched by player ID, since names need not be unique.
    const bool won = std::ranges::count(lottery.winners, self, &LotteryRecord::Winner::id) > 0;
    chance_->setText(won ? "Description: You won" : "Description: You lost");
}

void LotteryWindow::chooseItemForLottery() {
    // The overlay stays until the picker answers, and an answer without an item only takes it
    // away.
    waiting().show();
    const ItemPicker::Answer answer(*this, [this](const std::optional<ItemCode>& item) {
        waiting().hide();
        if (item) askAmount(*item);
    });
    hub_.windows.open<ItemPicker>(hub_, answer).fillFromVault();
}

void LotteryWindow::askAmount(const ItemCode& item) {
    AmountDialog* dialog = hub_.windows.openOnce<AmountDialog>("Add " + item, item);
    // openOnce() may return no dialog, and then there is nothing to connect to.
    if (!dialog) return;
    dialog->added.connect(*this, [this, dialog, item](const std::string& digits) {
        const auto amount = platform::parseAmount(digits);
        // Digits that do not parse leave the dialog open for another try.
        if (!amount) return;
        dialog->close();
        // Waits only if the message was sent, as otherwise no update would come to end the
        // waiting. installAuctions() routes that update to stopWaiting().
        waiting().setVisible(hub_.net.lobby_connection.send(msg::kAddToLottery, item, platform::toInt32(*amount)));
    });
}

}  // namespace quorvale

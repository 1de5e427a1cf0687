/*
 * Runs the slot machine's window: the player sets a bet, the server decides, and the reels act out
 * its answer. play sends the bet and waits; showResult ends the wait and starts the reels, whose
 * stopped signal leads to showOutcome, and from there "Play again" returns to startBetting.
 * balances_stale_ spans the time from sending a bet to showing its outcome, so that the records
 * are refreshed neither too early nor not at all.
 */
#include "games/slot_machine.h"

#include <algorithm>
#include <array>

#include "common/messages/games.h"
#include "common/tables.h"
#include "common/widgets/balance_pill.h"
#include "common/widgets/layout.h"
#include "common/widgets/profile_picture.h"
#include "games/reels.h"
#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::concat;

// It takes the place of the casino's poster and looks like a page of that window, but can outlast it.
constexpr WindowLayout kLayout{
    .size = {400, 290}, .centre = {300, 215}, .scale = 0.7, .closable = false, .modal = false};
constexpr Rect kPageRect{0, 0, kLayout.size.width, kLayout.size.height};
constexpr Rect kNameRect{14, 10, 280, 26};
constexpr Rect kLeaveRect{308, 10, 80, 26};
constexpr Point kReelsCorner{12, 44};
constexpr Rect kWinnersRect{268, 44, 120, 116};
constexpr Rect kWinnersTitleRect{276, 47, 104, 18};
constexpr Grid kWinnerRows{{273, 67, 110, 88}, 1, 2, 4};
constexpr double kPortraitSide = 32;

constexpr Rect kDeskRect{12, 166, 376, 112};
constexpr Rect kBetCaptionRect{22, 174, 44, 28};
constexpr Rect kBetRect{176, 174, 94, 28};
constexpr Rect kMultiplierCaptionRect{22, 208, 44, 28};
constexpr Grid kMultiplierButtons{{66, 208, 314, 28}, kSlotMultipliers.size()};
constexpr Rect kTotalCaptionRect{22, 242, 44, 28};
constexpr Rect kTotalRect{66, 244, 186, 24};
constexpr Rect kPlayRect{258, 242, 122, 28};
constexpr Rect kVerdictRect{22, 174, 356, 34};
constexpr Rect kSumRect{22, 208, 356, 22};
constexpr Rect kAgainRect{135, 238, 130, 30};

struct BetButton {
    Rect rect;
    std::int32_t change;
};
constexpr std::int32_t kSmallStep = 100;
constexpr std::int32_t kBigStep = 1000;
constexpr std::array kBetButtons{
    BetButton{{66, 174, 54, 28}, -kBigStep},
    BetButton{{124, 174, 48, 28}, -kSmallStep},
    BetButton{{274, 174, 48, 28}, kSmallStep},
    BetButton{{326, 174, 54, 28}, kBigStep},
};

// Returns the page, so that the reels can be added as its child.
Node& addPage(Node& body) {
    BoxStyle style = theme::kPanelBox;
    style.fill = theme::kWell;
    Node& page = body.add<Box>(kPageRect, style);
    page.add<TextField>(kNameRect, theme::kHeading, "Risky Reels");
    return page;
}

}  // namespace

// The page is built while reels_ is being set up, because the reels sit on it. The winners list
// starts out empty and is filled when the load begun by startBetting answers.
SlotMachine::SlotMachine(AppRoot& hub)
    : Window(hub.stage, kLayout),
      hub_(hub),
      reels_(addPage(body()).addAt<Reels>(kReelsCorner)),
      winners_(body().add<Box>(kWinnersRect, BoxStyle{theme::kPanel, theme::kWellBox.radius})),
      betting_(body().add<Box>(kDeskRect, theme::kRowBox)),
      outcome_(body().add<Box>(kDeskRect, theme::kRowBox)) {
    body().add<Button>(kLeaveRect, "Stand up").onTap([this] { close(); });
    // Has to come before showBet, which writes through the text pointers and buttons stored here.
    addBettingControls();
    reels_.stopped.connect(*this, [this] { showOutcome(); });
    // The window does not depend on the casino's own, so it has to take itself away when the
    // screen changes.
    hub.events.screen_changed.connect(*this, [this](Screen) { remove(); });
    showWinners({});
    showBet();
    startBetting();
}

void SlotMachine::addBettingControls() {
    betting_.add<TextField>(kBetCaptionRect, theme::kStrong, "Bet");
    betting_.add<Box>(kBetRect, theme::kWellBox);
    bet_text_ = &betting_.add<TextField>(kBetRect, theme::kStrong.sized(14).centred());
    bet_text_->setName("bet");
    for (const BetButton& button : kBetButtons) {
        // Only the plus is added by hand; a negative number brings its own sign.
        betting_.add<Button>(button.rect, concat(button.change > 0 ? "+" : "", button.change), theme::kSky)
            .onTap([this, change = button.change] { changeBet(change); });
    }

    betting_.add<TextField>(kMultiplierCaptionRect, theme::kStrong, "Times");
    for (const std::int32_t multiplier : kSlotMultipliers) {
        // The number of buttons so far picks the cell. showBet relies on the buttons standing in
        // the order of kSlotMultipliers.
        const Rect cell = kMultiplierButtons.cell(multiplier_buttons_.size());
        multiplier_buttons_.push_back(&betting_.add<Button>(cell, concat("x", multiplier)).onTap([this, multiplier] {
            multiplier_ = multiplier;
            showBet();
        }));
    }

    betting_.add<TextField>(kTotalCaptionRect, theme::kStrong, "Prize");
    total_text_ = &betting_.add<BalancePill>(kTotalRect, theme::kMint).text();
    total_text_->setName("prize");
    betting_.add<Button>(kPlayRect, "Spin", theme::kMint).onTap([this] { play(); });
}

// Begins each round, the first one as well as those after "Play again". The bet and the multiplier
// are left as they were, so the player can repeat them at once.
void SlotMachine::startBetting() {
    betting_.show();
    outcome_.hide();
    reels_.dim();
    waiting().show();
    hub_.net.second_client.load(table::kEvents, ReelsWinnersRecord::kKey, *this, [this](const auto& record) {
        // A missing record is shown as an empty list, and the wait ends either way.
        showWinners(record ? ReelsWinnersRecord::parse(*record) : ReelsWinnersRecord{});
        stopWaiting();
    });
    const auto read_balance = [this] { current_balance_ = hub_.records.vault().coins; };
    // Takes the balance at hand first, so that changeBet has a limit to work with, and reads it
    // again once the vault has been refreshed.
    read_balance();
    hub_.records.refreshVault({*this, read_balance});
}

// Builds the whole list anew, so it can be called again for each round.
void SlotMachine::showWinners(const ReelsWinnersRecord& record) {
    winners_.removeChildren();
    winners_.add<TextField>(kWinnersTitleRect, theme::kHeading.sized(11), "Last winners");
    std::size_t rows = 0;
    for (const auto& winner : record.winners) {
        if (!winner) continue;
        // Counts only the filled entries, so a gap in the record leaves no empty row on screen.
        const Rect row = kWinnerRows.cell(rows++);
        // Centred half a row's height from the left edge, which leaves the same margin on the left
        // as above and below.
        const Rect portrait = Rect::centred({kPortraitSide, kPortraitSide}, {row.x + row.height / 2, row.centre().y});
        const Grid lines{Rect::between({portrait.right() + 4, portrait.y}, {row.right() - 2, portrait.bottom()}), 1, 2,
                         0};
        winners_.add<Box>(row, theme::kRowBox);
        winners_.add<ProfilePicture>(portrait, hub_.config.graph_url).loadPic(winner->id);
        winners_.add<TextField>(lines.cell(0), theme::kBody.bolded()).setHtml(winner->name);
        winners_.add<TextField>(lines.cell(1), theme::kBody.bolded().colored(theme::kMint), winner->amount);
    }
    if (rows == 0) winners_.add<TextField>(kWinnerRows.area, theme::kNote.centred().block(), "Nobody has won yet.");
}

void SlotMachine::changeBet(std::int32_t by) {
    // Added in 64 bits, as a bet near the 32-bit limit plus a step would overflow.
    const std::int64_t wanted = std::int64_t{bet_} + by;
    // The upper limit holds only for raising. If the balance has sunk to 500 under a bet of 2000,
    // the bet can still be lowered to 1000. Capping the limit at INT32_MAX keeps the cast below in
    // range.
    const bool too_high = by > 0 && wanted > std::min<std::int64_t>(current_balance_, INT32_MAX);
    // A step past a limit is refused whole, not shortened: with 950 coins and a bet of 900, +100
    // changes nothing.
    if (wanted < 0 || too_high) return;
    bet_ = static_cast<std::int32_t>(wanted);
    showBet();
}

void SlotMachine::showBet() {
    bet_text_->setText(std::to_string(bet_));
    // Multiplied in 64 bits, since the product can outgrow the 32 bits of the bet.
    total_text_->setText(std::to_string(std::int64_t{bet_} * multiplier_));
    for (std::size_t i = 0; i < kSlotMultipliers.size(); ++i) {
        multiplier_buttons_[i]->setColor(kSlotMultipliers[i] == multiplier_ ? theme::kSun : theme::kPaper);
    }
}

void SlotMachine::play() {
    // If the bet cannot be sent, nothing changes and the player can press again.
    if (!hub_.net.lobby_connection.send(msg::kPlaySlots, bet_, multiplier_)) return;
    // From here the balances on screen may be out of date. They stay so on purpose until the reels
    // have stopped.
    balances_stale_ = true;
    waiting().show();
}

void SlotMachine::showResult(const std::string& result) {
    // Any text other than kSlotWon counts as a loss. The value is kept because showOutcome needs
    // it after the spin.
    won_ = result == msg::kSlotWon;
    stopWaiting();
    betting_.hide();
    outcome_.show();
    // Clears what the last round left here, including its "Play again" button, which must not be
    // tapped while the reels turn.
    outcome_.removeChildren();
    outcome_.add<TextField>(kDeskRect, theme::kTitle.colored(theme::kPaper).centred(), "Good luck…");
    reels_.spin(won_);
}

// Runs when the reels have stopped and replaces the "Good luck…" text with the verdict that
// showResult stored.
void SlotMachine::showOutcome() {
    outcome_.removeChildren();
    outcome_.add<TextField>(kVerdictRect, theme::kTitle.sized(24).colored(won_ ? theme::kSun : theme::kCoral).centred(),
                            won_ ? "You won!" : "You lost");
    outcome_.add<TextField>(kSumRect, theme::kBody.centred(),
                            won_ ? "Three of a kind: the prize is yours." : "No three of a kind this time.");
    outcome_.add<Button>(kAgainRect, "Play again", theme::kMint).onTap([this] { startBetting(); });
    hub_.device.audio.play(won_ ? "fanfare" : "no_luck");
    if (won_) hub_.dialogs.celebrate();
    // Not before now, or the balances on screen would give the result away.
    balances_stale_ = false;
    hub_.records.refreshRecords();
}

void SlotMachine::close() {
    // Closing between the bet and its outcome means showOutcome will not do the refresh, so it is
    // done here. After a finished round the flag is down and nothing is fetched twice.
    if (balances_stale_) hub_.records.refreshRecords();
    Window::close();
}

}  // namespace quorvale

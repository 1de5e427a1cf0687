/*
 * Declares a window whose filling, winners and ticket steps all take a LotteryRecord, with
 * separate steps for choosing an item and asking an amount.
 */
#pragma once

#include <array>

#include "common/auction_records.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/window.h"
#include "trade/tickets_panel.h"

namespace quorvale {

class AppRoot;

// The weekly lottery: the time left or the winners, the prize, and the player's tickets.
class LotteryWindow : public Window {
public:
    explicit LotteryWindow(AppRoot& hub);

    void close() override;
    void stopWaiting() { waiting().hide(); }

private:
    void read();
    void fill(const LotteryRecord& lottery);
    void showWinners(const LotteryRecord& lottery);
    void showOwnTickets(const LotteryRecord& lottery);
    void chooseItemForLottery();
    void askAmount(const ItemCode& item);

    AppRoot& hub_;
    // These widget pointers have no initialisers here, so each must be assigned during
    // construction before a method reads it.
    TextField* end_text_;
    Node* winners_;
    Node* reward_;
    TextField* reward_amount_;
    std::array<ItemIcon*, 3> reward_icons_;
    TextField* tickets_text_;
    TicketsPanel* tickets_;
    TextField* chance_;
};

}  // namespace quorvale

/*
 * Declares a window that keeps one bet, its multiplier and the player's balance between plays, and
 * that splits its view into nodes for the reels, the winners, the betting controls and the
 * outcome.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/slot_rules.h"
#include "shell/app_root.h"

namespace quorvale {

class Reels;

// Takes a bet and a multiplier, and shows what the server made of them.
class SlotMachine : public Window {
public:
    explicit SlotMachine(AppRoot& hub);

    void showResult(const std::string& result);
    void stopWaiting() { waiting().hide(); }
    void close() override;

private:
    void addBettingControls();
    void startBetting();
    void showWinners(const ReelsWinnersRecord& record);
    void changeBet(std::int32_t by);
    void showBet();
    void play();
    void showOutcome();

    AppRoot& hub_;
    Reels& reels_;
    Node& winners_;
    Node& betting_;
    Node& outcome_;
    // Null at first, so neither text may be written to before it has been set.
    TextField* bet_text_ = nullptr;
    TextField* total_text_ = nullptr;
    std::vector<Button*> multiplier_buttons_;

    // Being 64 bits wide, it can be compared with the 32-bit bet without loss.
    std::int64_t current_balance_ = 0;
    std::int32_t bet_ = 100;
    std::int32_t multiplier_ = kSlotMultipliers.front();
    bool won_ = false;
    bool balances_stale_ = false;
};

}  // namespace quorvale

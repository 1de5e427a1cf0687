/*
 * Builds a window with two live balances in its title bar and, below them, a poster whose button
 * opens the slot machine.
 */
#include "games/casino_panel.h"

#include "common/widgets/balance_pill.h"
#include "games/slot_machine.h"

namespace quorvale {
namespace {

// Its title bar stays in reach above the slot machine.
constexpr WindowLayout kLayout{.title = "Casino", .size = {424, 344}, .centre = {300, 200}};
// Both pills lie above the content, which begins at 44. The second ends at 274 + 106 = 380, short
// of the close button, which begins at 424 - 25 - 10 = 389.
constexpr Rect kTokensRect{168, 10, 100, 22};
constexpr Rect kGreenCashRect{274, 10, 106, 22};
constexpr Rect kPosterRect{12, 44, 400, 286};
constexpr Rect kPictureRect{12, 44, 400, 190};
constexpr Rect kNameRect{24, 234, 376, 26};
constexpr Rect kPitchRect{24, 260, 376, 18};
constexpr Rect kOpenRect{132, 286, 160, 32};

}  // namespace

CasinoPanel::CasinoPanel(AppRoot& hub) : Window(hub.stage, kLayout) {
    auto& tokens = body().add<BalancePill>(kTokensRect, theme::kCoral);
    auto& green_cash = body().add<BalancePill>(kGreenCashRect, theme::kMint);
    const auto show_balances = [&hub, &tokens, &green_cash] {
        tokens.setAmount(hub.records.player_record.casino_tokens);
        green_cash.setAmount(hub.records.player_record.green_cash);
    };
    // Fills the pills at once; the signal below covers later changes to the record. The lambda
    // refers to pills inside this window, so the connection is tied to the panel.
    show_balances();
    hub.records.player_record_applied.connect(*this, show_balances);

    body().add<Box>(kPosterRect, theme::kWellBox);
    body().add<Sprite>(kPictureRect, Art{"games/casino"});
    body().add<TextField>(kNameRect, theme::kTitle.sized(20).centred(), "Risky Reels");
    body().add<TextField>(kPitchRect, theme::kBody.centred(), "Bet green cash and win it back up to 50 times over.");
    body().add<Button>(kOpenRect, "Take a seat", theme::kMint).onTap([&hub] {
        hub.windows.openOnce<SlotMachine>(hub);
    });
}

}  // namespace quorvale

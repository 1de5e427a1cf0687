/*
 * Lists the rules, one ticked row each, above a Decline and an Accept button. Both close the
 * window, but only Accept calls back, so a caller hears nothing of a refusal.
 */
#include "shell/rules_panel.h"

#include <array>

#include "common/widgets/icons.h"
#include "common/widgets/layout.h"

namespace quorvale {
namespace {

constexpr auto kRules = std::to_array<std::string_view>({
    "Be kind. No insults, threats or spam.",
    "Keep your real name, address and passwords to yourself.",
    "Trade fairly, and never for real money.",
    "Check a trade before you accept it: it can't be undone.",
    "Seen someone break a rule? Report them from their card.",
});

constexpr WindowLayout kLayout{
    .title = "The rules of Quorvale", .size = {384, 266}, .centre = {282.75, 215.55}, .closable = false};
// With five rules a row is (166 - 4 * 4) / 5 = 30 points high, just as kRuleRect. A sixth would
// shrink the rows to about 24 while the text stayed at 30.
constexpr Grid kRows{{12, 44, 360, 166}, 1, kRules.size(), 4};
constexpr Rect kTickRect{9, 8, 14, 14};
constexpr Rect kRuleRect{30, 0, 324, 30};
constexpr Rect kDeclineRect{76, 221, 110, 32};
constexpr Rect kAcceptRect{198, 221, 110, 32};

}  // namespace

RulesPanel::RulesPanel(Stage& stage, std::function<void()> accepted) : Window(stage, kLayout) {
    for (std::size_t index = 0; index < kRules.size(); ++index) {
        const Rect row = kRows.cell(index);
        body().add<Box>(row, theme::kRowBox);
        body().add<Sprite>(kTickRect.moved(row.topLeft()), icon("check", theme::kMint));
        body().add<TextField>(kRuleRect.moved(row.topLeft()), theme::kBody, kRules[index]);
    }
    body().add<Button>(kDeclineRect, "Decline").onTap([this] { close(); });
    // `accepted` is called without a check, so it must not be empty.
    body().add<Button>(kAcceptRect, "Accept", theme::kMint).onTap([this, accepted = std::move(accepted)] {
        close();
        accepted();
    });
}

}  // namespace quorvale

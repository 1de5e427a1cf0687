/*
 * Shows the player's badge, the next rank with its price, and a strip of the whole ladder. Each
 * reload reads the player's record and hands it to showLadder, which rebuilds the body from
 * nothing and calls showOffer if a rank is left to buy. The record is not kept, so a change shows
 * only after another reload. The waiting cover goes up in the constructor and comes off with the
 * answer, unless the ranks must be updated first.
 */
#include "lobby/community/rank_window.h"

#include "common/catalogue.h"
#include "common/messages/standing.h"
#include "common/tables.h"
#include "common/widgets/balance_pill.h"
#include "common/widgets/icons.h"
#include "common/widgets/layout.h"
#include "common/widgets/level_badge.h"
#include "lobby/community/own_name_plate.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "shell/app_root.h"
#include "shell/picture_tile.h"

namespace quorvale {
namespace {

using platform::concat;

constexpr WindowLayout kLayout{.title = "Ranks", .size = {420, 262}};
constexpr Rect kBalanceRect{268, 11, 110, 21};
constexpr Rect kLevelPanel{12, 44, 226, 136};
constexpr Rect kPlateRect{55, 148, 140, 24};
constexpr Point kOwnBadge{66, 106};
constexpr Point kNextBadge{184, 106};
constexpr Point kLoneBadge{125, 106};
constexpr double kBadgeSize = 68;
constexpr Rect kBadgeLabel{-45, -55, 90, 18};  // From the badge's centre.
constexpr Rect kArrowRect{114, 93, 22, 22};

constexpr Rect kBuyPanel{244, 44, 164, 136};
constexpr Rect kRankTitleRect{250, 52, 152, 24};
constexpr Rect kCashRect{282, 85, 20, 20};
constexpr Rect kPriceRect{307, 83, 95, 24};
constexpr Rect kPriceNoteRect{250, 110, 152, 20};
constexpr Rect kBuyRect{256, 138, 140, 32};
constexpr Rect kTrophyRect{288, 54, 76, 76};
constexpr Rect kAllOwnedRect{250, 136, 152, 34};

// One column for each rank, so a longer ladder makes narrower steps, while kStepTitle stays 60
// wide.
constexpr Grid kSteps{{12, 186, 396, 64}, kRankLadder.size()};
// From the centre of a step.
constexpr Point kStepBadge{0, -9};
constexpr double kStepBadgeSize = 34;
constexpr Rect kStepTitle{-30, 11, 60, 16};

// Absent from a record that is older than ranks.
constexpr std::string_view kRanksKey = "ranks";

// "20,000".
std::string priceText(const Rank& rank) {
    std::string digits = concat(rank.price);
    // Goes from right to left, so an insertion doesn't shift the positions still to come:
    // "1250000" gets a comma at 4, then at 1, and becomes "1,250,000". The index has to be signed,
    // as a two-digit price starts at -1 and must skip the loop.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
    return digits;
}

std::string_view captionOf(const Rank& rank) {
    return rank.caption.empty() ? rank.title : rank.caption;
}

// The label is placed relative to the badge's centre: for a centre of 66, 106 its corner is at 21,
// 51.
void addLabelledBadge(Node& body, Point centre, std::string_view label, std::int32_t level) {
    body.add<TextField>(kBadgeLabel.moved(centre), theme::kNote.centred(), label);
    body.addAt<LevelBadge>(centre, kBadgeSize, level);
}

}  // namespace

RankWindow::RankWindow(AppRoot& hub) : Window(hub.stage, kLayout), hub_(hub) {
    waiting().show();
    reload();
}

void RankWindow::reload() {
    hub_.net.second_client.load(table::kPlayers, hub_.identity.player_id, *this, [this](const auto& record) {
        if (!record) {
            waiting().hide();
            return hub_.dialogs.alert(record.error().text);
        }
        const PlayerRecord player = PlayerRecord::parse(*record);
        // Drawn before the check for outdated ranks, so the ladder is already there under the
        // waiting cover.
        showLadder(player);
        // Only a missing or null field counts, not an empty list, and only for a role other than
        // kNormal. The cover then stays up over the window until a later load finds the field.
        const bool outdated = platform::field(*record, kRanksKey).is_null() && player.role != Role::kNormal;
        waiting().setVisible(outdated);
        if (outdated) hub_.net.lobby_connection.send(msg::kUpdateRanks);
    });
}

void RankWindow::showLadder(const PlayerRecord& player) {
    // Null once no rank is left. Otherwise it must point into kRankLadder itself, since the loop
    // below finds the step to outline by its address; a copy of the rank would match none.
    const Rank* next = nextRank(player.ranks);
    // Everything below is added anew for each record; without this, a second load would pile up on
    // the first.
    body().removeChildren();
    body().add<BalancePill>(kBalanceRect, theme::kMint).setAmount(player.green_cash);
    body().add<Box>(kLevelPanel, theme::kRowBox);
    body().add<OwnNamePlate>(kPlateRect, player);
    addLabelledBadge(body(), next ? kOwnBadge : kLoneBadge, "Your badge", player.level);

    body().add<Box>(kBuyPanel, theme::kWellBox);
    if (next) {
        showOffer(*next);
    } else {
        body().add<Sprite>(kTrophyRect, paintedIn("items/trophy", theme::kSun, theme::kCoral));
        body().add<TextField>(kAllOwnedRect, theme::kHeading.centred().block(), "You own every rank!");
    }

    for (std::size_t i = 0; i < kRankLadder.size(); ++i) {
        const Rank& rank = kRankLadder[i];
        const Rect cell = kSteps.cell(i);
        BoxStyle style = theme::kWellBox;
        if (player.ranks.contains(std::string(rank.key))) style.fill = theme::kRowOwned;
        // Comes after the owned fill and replaces the whole style except the radius, so the next
        // rank keeps its outline whatever was set before.
        if (&rank == next) style = {theme::kRow, style.radius, theme::kSun, theme::kOutline};
        body().add<Box>(cell, style);
        body().addAt<LevelBadge>(cell.centre() + kStepBadge, kStepBadgeSize, rank.badge);
        body().add<TextField>(kStepTitle.moved(cell.centre()), theme::kBody.sized(10).centred(), captionOf(rank));
    }
}

void RankWindow::showOffer(const Rank& rank) {
    body().add<Sprite>(kArrowRect, icon("right", theme::kSun));
    addLabelledBadge(body(), kNextBadge, "Next badge", rank.badge);
    body().add<TextField>(kRankTitleRect, theme::kStrong.sized(15).centred(), captionOf(rank));
    body().add<Sprite>(kCashRect, coinArt(theme::kMint));
    body().add<TextField>(kPriceRect, theme::kTitle.colored(theme::kMint), priceText(rank));
    const bool takes_item = !rank.item.empty();
    body().add<TextField>(kPriceNoteRect, theme::kNote.centred(),
                          takes_item ? concat("Green Cash and a ", itemName(rank.item)) : "Green Cash");

    // Without an item, both the item and the plus sign are empty, and the text ends like "for
    // 20,000 Green Cash?".
    const std::string question = concat("Are you sure you want to upgrade to ", rank.title, " for ", rank.item,
                                        takes_item ? " + " : "", priceText(rank), " Green Cash?");
    // The question is built beforehand and captured as a copy, so the tap needs nothing of the
    // rank. The confirmation is given no rank key either; only its text names the rank.
    body().add<Button>(kBuyRect, "Upgrade", theme::kMint).onTap([this, question] {
        hub_.dialogs.confirm(
            {.text = question, .type = msg::kRankUp, .connection = hub_.net.lobby_connection, .waiting = waiting()});
    });
}

}  // namespace quorvale

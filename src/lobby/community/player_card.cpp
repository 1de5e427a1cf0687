/*
 * Shows another player's figures and offers actions on that player. The constructor only asks the
 * server and waits; fill builds the whole body when the stats arrive. The id line and the buttons
 * keep their own copies of the player id, because their handlers run long after fill has returned.
 */
#include "lobby/community/player_card.h"

#include "common/messages/guilds.h"
#include "common/messages/items.h"
#include "common/messages/standing.h"
#include "common/widgets/icons.h"
#include "common/widgets/layout.h"
#include "common/widgets/level_badge.h"
#include "common/widgets/profile_picture.h"
#include "lobby/community/copy_mark.h"
#include "lobby/community/trust_badge.h"
#include "platform/device/desktop.h"
#include "platform/string_tools.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

using platform::concat;

constexpr WindowLayout kLayout{.title = "Stats", .size = {400, 246}};
constexpr Rect kPictureRect{12, 44, 100, 100};
constexpr Point kBadgeCentre{104, 130};
constexpr double kBadgeSize = 34;
constexpr Rect kIdRect{128, 44, 260, 30};
constexpr Rect kIdTextRect{138, 44, 150, 30};
constexpr Rect kIdHintRect{290, 44, 88, 30};
constexpr Point kCopyMarkCentre{350, 59};
constexpr Rect kStatusWell{128, 80, 260, 64};
constexpr Rect kStatusLabel{138, 85, 120, 18};
constexpr Rect kStatusRect{138, 102, 240, 38};
constexpr Rect kSealRect{308, 85, 18, 18};
constexpr Rect kVerifiedRect{329, 85, 54, 18};
constexpr Grid kFigures{{12, 152, 376, 44}, 3};
constexpr Grid kActions{{12, 204, 376, 30}, 4};
// Within the cell of a figure.
constexpr Rect kFigureIcon{8, 10, 24, 24};
constexpr Rect kFigureLabel{38, 4, 80, 16};
constexpr Rect kFigureValue{38, 19, 80, 20};

constexpr double kClosedScale = 0.5;
constexpr Duration kClosingTime = 500ms;
constexpr double kDimmed = 0.5;

// Returns the tile so that the caller can add an icon of its own kind inside it.
Node& addFigure(Node& body, std::size_t place, std::string_view label, std::int32_t value) {
    const Rect cell = kFigures.cell(place);
    Box& tile = body.addAt<Box>(cell.topLeft(), Rect{0, 0, cell.width, cell.height}, theme::kRowBox);
    tile.add<TextField>(kFigureLabel, theme::kNote, label);
    tile.add<TextField>(kFigureValue, theme::kHeading, concat(value));
    return tile;
}

}  // namespace

PlayerCard::PlayerCard(AppRoot& hub, const PlayerId& player) : Window(hub.stage, kLayout), hub_(hub) {
    waiting().show();
    hub.net.lobby_connection.send(msg::kGetPlayerStats, player);
    // closeButton() is used without a check, so kLayout must stay closable. This handler ignores
    // presses during the wait, and once the card is filled it shrinks the card away.
    closeButton()->pressed.connect(*this, [this](Point) {
        if (!waiting().visible()) shrinkAway({}, kClosedScale, kClosingTime);
    });
}

// The parameters follow the order of the fields in the message. The two Unread ones hold the
// places of fields that the card doesn't use; dropping them would shift the ones after.
void PlayerCard::fill(const PlayerId& player, const std::string& name, std::int32_t level, Unread, std::int32_t coins,
                      std::int32_t trust, std::int32_t reports, const std::string& status, bool verified, Unread,
                      const std::string& url) {
    waiting().hide();
    // Makes fill repeatable: a second answer rebuilds the card instead of adding to it.
    body().removeChildren();
    title().setHtml("Stats: " + name);
    body().add<ProfilePicture>(kPictureRect, hub_.config.graph_url).loadPic(player);
    body().addAt<LevelBadge>(kBadgeCentre, kBadgeSize, level);
    addIdLine(player);

    body().add<Box>(kStatusWell, theme::kWellBox);
    body().add<TextField>(kStatusLabel, theme::kNote, "Status");
    body().add<TextField>(kStatusRect, theme::kStrong.block()).setHtml(status);
    if (verified) {
        body().add<Sprite>(kSealRect, Art{"community/seal", {theme::kSky}});
        body().add<TextField>(kVerifiedRect, theme::kBody.colored(theme::kSky).bolded(), "Verified");
    }

    addFigure(body(), 0, "Coins", coins).add<Sprite>(kFigureIcon, coinArt());
    addFigure(body(), 1, "Trust points", trust).addAt<TrustBadge>(kFigureIcon.centre());
    addFigure(body(), 2, "Scam reports", reports).add<Sprite>(kFigureIcon, Art{"badges/flag", {theme::kCoral}});
    addActions(player, url);
}

void PlayerCard::addIdLine(const PlayerId& player) {
    Box& line = body().add<Box>(kIdRect, theme::kRowBox);
    line.add<TextField>(kIdTextRect, theme::kStrong.sized(13), "ID: " + player);
    line.add<TextField>(kIdHintRect, theme::kNote.rightAligned(), "Tap to copy");
    CopyMark& mark = line.addAt<CopyMark>(kCopyMarkCentre);
    // The whole line takes the tap, not just the hint. mark may be held by reference, since it is
    // a child of that same line.
    makeTappable(line, line, [this, &mark, player] {
        mark.flash();
        hub_.device.desktop.setClipboardText(player);
    });
}

void PlayerCard::addActions(const PlayerId& player, const std::string& url) {
    // Makes a tap handler for actions that need a yes first. For the verb "report" and the player
    // 42 it asks "Are you sure you want to report Id: 42?" and hands the dialog the message type,
    // the id and the connection. verb and type are kept as views, so they must be literals or
    // constants.
    const auto asking = [this, player](std::string_view verb, std::string_view type) {
        return [this, player, verb, type] {
            hub_.dialogs.confirm({.text = concat("Are you sure you want to ", verb, " Id: ", player, '?'),
                                  .type = type,
                                  .argument = player,
                                  .connection = hub_.net.lobby_connection});
        };
    };
    body().add<Button>(kActions.cell(0), "View items", theme::kSun).onTap([this, player] {
        hub_.net.lobby_connection.send(msg::kGetPlayerItems, player);
        // Comes last, since the card is on its way out after this and hub_ is needed for the send.
        remove();
    });
    Button& link = body().add<Button>(kActions.cell(1), "Profile", theme::kSky);
    if (url.empty()) {
        // Without an address the button stays in its place, but dimmed and with no tap handler.
        link.setAlpha(kDimmed);
    } else {
        link.onTap([this, url] { hub_.device.desktop.openUrl(url); });
    }
    body().add<Button>(kActions.cell(2), "Guild invite", theme::kMint).onTap(asking("invite", msg::kInviteToGuild));
    body().add<Button>(kActions.cell(3), "Report", theme::kCoral).onTap(asking("report", msg::kReportPlayer));
}

}  // namespace quorvale

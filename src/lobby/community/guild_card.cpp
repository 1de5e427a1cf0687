/*
 * Shows a guild's public details and lets the player like it. The constructor lays out empty
 * fields and asks the lobby for the guild, and fill writes the reply into them later. The waiting
 * cover shows while a request is out; both kinds of reply end in setLikes, which takes it away.
 */
#include "lobby/community/guild_card.h"

#include "common/messages/guilds.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Guild card", .size = {380, 232}};
constexpr Rect kBannerRect{14, 44, 100, 130};
constexpr Rect kNameRect{126, 42, 242, 26};
constexpr Rect kDescriptionWell{124, 70, 244, 62};
constexpr Rect kGrandMasterRect{124, 138, 119, 42};
constexpr Rect kMasterRect{249, 138, 119, 42};
constexpr Rect kLikesWell{12, 188, 231, 32};
constexpr Rect kHeartRect{20, 192, 24, 24};
constexpr Rect kLikesRect{50, 188, 80, 32};
constexpr Rect kLikedRect{130, 188, 103, 32};
constexpr Rect kLikeRect{249, 188, 119, 32};

// The caption never changes, so only the field for the officer's name is handed back.
TextField& addOfficer(Node& body, Rect rect, std::string_view office) {
    body.add<Box>(rect, theme::kRowBox);
    body.add<TextField>(Rect{rect.x + 8, rect.y + 3, rect.width - 16, 16}, theme::kNote, office);
    return body.add<TextField>(Rect{rect.x + 8, rect.y + 18, rect.width - 16, 20}, theme::kStrong);
}

}  // namespace

GuildCard::GuildCard(AppRoot& hub, const std::string& guild_id) : Window(hub.stage, kLayout) {
    body().add<Sprite>(kBannerRect, Art{"community/guild_banner", {theme::kRare}});
    name_ = &body().add<TextField>(kNameRect, theme::kStrong.sized(16));
    body().add<Box>(kDescriptionWell, theme::kWellBox);
    description_ = &body().add<TextField>(kDescriptionWell.grown(-theme::kGap), theme::kBody.block());
    grand_master_ = &addOfficer(body(), kGrandMasterRect, "Grand master");
    master_ = &addOfficer(body(), kMasterRect, "Master");
    body().add<Box>(kLikesWell, theme::kWellBox);
    body().add<Sprite>(kHeartRect, Art{"badges/heart", {theme::kCoral}});
    likes_ = &body().add<TextField>(kLikesRect, theme::kTitle);
    liked_mark_ = &body().add<TextField>(kLikedRect, theme::kBody.colored(theme::kMint).rightAligned(), "You like it");
    liked_mark_->hide();

    // Holds its own copy of guild_id, because the button's taps come long after the constructor's
    // argument is gone. The cover follows the result of the send, so a request that didn't go out
    // doesn't leave the card waiting.
    const auto ask = [this, &hub, guild_id](std::string_view type) {
        waiting().setVisible(hub.net.lobby_connection.send(type, guild_id));
    };
    body().add<Button>(kLikeRect, "Like", theme::kCoral).onTap([ask] { ask(msg::kLikeGuild); });
    ask(msg::kGetGuild);
}

// Unread marks arguments of the message that the card doesn't use; they hold their places so that
// the others line up.
void GuildCard::fill(const std::string& guild_id, const std::string& description, Unread,
                     const std::string& grand_master, Unread, Unread, const std::string& master, std::int32_t likes,
                     bool liked) {
    name_->setHtml(guild_id);
    description_->setHtml(description);
    grand_master_->setHtml(grand_master);
    // A guild without a master gets a dash rather than a blank row.
    master_->setHtml(master.empty() ? "-" : master);
    setLikes(likes, liked);
}

void GuildCard::setLikes(std::int32_t likes, bool liked) {
    waiting().hide();
    likes_->setText(std::to_string(likes));
    liked_mark_->setVisible(liked);
}

}  // namespace quorvale

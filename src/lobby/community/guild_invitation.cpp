/*
 * Puts a guild's invitation before the player and sends the answer back with the invitation's id.
 * Accepting and closing both go through answer, so closing the window is never silent. The names
 * arrive as markup, and are put in capitals before they are shown.
 */
#include "lobby/community/guild_invitation.h"

#include <utility>

#include "common/messages/guilds.h"
#include "platform/string_tools.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Guild invitation", .size = {340, 190}};
constexpr Rect kBannerRect{14, 46, 100, 130};
constexpr Rect kWellRect{124, 44, 204, 94};
constexpr Rect kInviterRect{130, 52, 192, 22};
constexpr Rect kLineRect{130, 74, 192, 18};
constexpr Rect kGuildRect{130, 92, 192, 26};
constexpr Rect kIdRect{130, 119, 192, 15};
constexpr Rect kAcceptRect{124, 146, 204, 32};

// The markup's own letters stay as they are.
std::string upperCaseHtml(std::string_view html) {
    std::string upper;
    std::string text;
    // The character that ends the current tag or entity, or 0 in plain text. An ampersand with no
    // semicolon after it keeps everything that follows as it was: "Tom & Al" becomes "TOM & Al".
    char markup_end = 0;
    for (const char c : html) {
        if (!markup_end && (c == '<' || c == '&')) {
            // Plain text is raised a whole run at a time, and the exchange leaves text empty for
            // the next run.
            upper += platform::upperCase(std::exchange(text, {}));
            markup_end = c == '<' ? '>' : ';';
        }
        // Tested again rather than in an else, so that the opening character is copied too.
        if (markup_end) {
            upper += c;
            if (c == markup_end) markup_end = 0;
        } else {
            text += c;
        }
    }
    return upper + platform::upperCase(text);
}

}  // namespace

GuildInvitation::GuildInvitation(AppRoot& hub, std::string id, const std::string& guild_html,
                                 const std::string& inviter_html)
    : Window(hub.stage, kLayout), hub_(hub), id_(std::move(id)) {
    body().add<Sprite>(kBannerRect, Art{"community/guild_banner", {theme::kRare}});
    body().add<Box>(kWellRect, theme::kWellBox);
    body().add<TextField>(kInviterRect, theme::kStrong.sized(13).centred()).setHtml(upperCaseHtml(inviter_html));
    body().add<TextField>(kLineRect, theme::kBody.centred(), "invites you to join");
    body().add<TextField>(kGuildRect, theme::kTitle.centred()).setHtml(upperCaseHtml(guild_html));
    body().add<TextField>(kIdRect, theme::kNote.sized(9).centred(), "Invitation " + id_);
    body().add<Button>(kAcceptRect, "Accept", theme::kMint).onTap([this] { answer(msg::kJoinGuild); });
}

void GuildInvitation::close() {
    answer(msg::kRejectGuild);
}

void GuildInvitation::answer(std::string_view type) {
    // Sent before the window is removed, since id_ belongs to the window.
    hub_.net.lobby_connection.send(type, id_);
    remove();
}

}  // namespace quorvale

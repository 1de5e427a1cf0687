/*
 * Wires the windows about players, guilds and rankings to the hub. An opener creates a window, the
 * window itself asks the server for its content, and the routes set here carry the answer to a
 * method of that window. Two answers need more than a plain route: a refused card is closed by
 * closeOnAlert, and a rename answer goes through showRenameAnswer because it must be heard without
 * a window too.
 */
#include "lobby/community/install_standing.h"

#include "common/messages/guilds.h"
#include "common/messages/standing.h"
#include "common/refusals.h"
#include "lobby/community/guild_card.h"
#include "lobby/community/guild_invitation.h"
#include "lobby/community/guild_window.h"
#include "lobby/community/leaderboard_window.h"
#include "lobby/community/player_card.h"
#include "lobby/community/rank_window.h"
#include "lobby/community/rename_window.h"
#include "lobby/community/search_window.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

// A refusal is told even if the window has been closed.
void showRenameAnswer(AppRoot& hub, const std::string& status, const std::string& text) {
    // An unknown status stops here, before it can take down the wait of an open window.
    if (status != msg::kRenameDone && status != msg::kRenameTooLong && status != msg::kRenameRefused) return;
    if (auto* window = hub.windows.find<RenameWindow>()) {
        window->waiting().hide();
        if (status == msg::kRenameDone) window->showSuccess();
    }
    if (status == msg::kRenameTooLong) hub.dialogs.alert("The name should be less than 15 letters!");
    // A refusal without text raises no alert; with a window open, the player just sees the wait
    // end.
    if (status == msg::kRenameRefused && !text.empty()) hub.dialogs.alert(text);
}

// A card of nobody has nothing to wait for: it goes, and leaves the server's alert to say why.
template <typename Card>
void closeOnAlert(AppRoot& hub, std::string_view refusal) {
    // The handler keeps refusal as a view, so callers must pass a constant that outlives the
    // route. Cards for guilds and for players each add their own handler to the same message.
    hub.lobby_routes.on(msg::kAlert, hub, [&hub, refusal](const std::string& html) {
        Card* card = hub.windows.find<Card>();
        // The alert must match the refusal word for word, and the card must still be waiting. A
        // card that has been filled has hidden its wait, so the same alert caused by something
        // else leaves it open.
        if (html == refusal && card && card->waiting().visible()) card->remove();
    });
}

void installGuilds(AppRoot& hub) {
    hub.openers.guild = [&hub] { hub.windows.open<GuildWindow>(hub); };
    hub.lobby_routes.toWindow(msg::kGuildUpdated, &GuildWindow::update);
    hub.lobby_routes.toWindow(msg::kGuildAnswer, &GuildWindow::showAnswer);

    hub.openers.guild_card = [&hub](const std::string& id) { hub.windows.open<GuildCard>(hub, id); };
    hub.lobby_routes.toWindow(msg::kGotGuild, &GuildCard::fill);
    hub.lobby_routes.toWindow(msg::kGuildLikes, &GuildCard::showLikes);
    closeOnAlert<GuildCard>(hub, msg::kNoSuchGuild);

    hub.lobby_routes.on(msg::kGuildInvitation, hub,
                        [&hub](const std::string& id, const std::string& guild, const std::string& inviter) {
                            hub.windows.open<GuildInvitation>(hub, id, guild, inviter);
                        });
}

}  // namespace

void installStanding(AppRoot& hub) {
    hub.openers.player_card = [&hub](const PlayerId& player) { hub.windows.open<PlayerCard>(hub, player); };
    hub.lobby_routes.toWindow(msg::kGotPlayerStats, &PlayerCard::fill);
    closeOnAlert<PlayerCard>(hub, refusal::kNoSuchPlayer);

    hub.openers.player_search = [&hub](const std::string& name) { hub.windows.open<SearchWindow>(hub, name); };

    installGuilds(hub);

    hub.openers.leaderboard = [&hub] { hub.windows.open<LeaderboardWindow>(hub); };
    hub.lobby_routes.toWindow(msg::kLeaderboard, &LeaderboardWindow::showRanking);

    hub.openers.ranks = [&hub] { hub.windows.open<RankWindow>(hub); };
    hub.lobby_routes.toWindow(msg::kRankUp, &RankWindow::reload);

    hub.openers.rename = [&hub] { hub.windows.openOnce<RenameWindow>(hub); };
    // The text is optional in the message. A missing one becomes an empty string, which
    // showRenameAnswer treats as nothing to tell.
    hub.lobby_routes.on(msg::kRenamed, hub, [&hub](const std::string& status, const std::optional<std::string>& text) {
        showRenameAnswer(hub, status, text.value_or(""));
    });
}

}  // namespace quorvale

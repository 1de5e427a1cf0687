/*
 * Moves the guild window between its pages and fills them from the player and guild records.
 * Entering the no-guild page loads the player record, a record that names a guild leads on to the
 * home page, and entering that page loads the guild. Server news and answers arrive through update
 * and showAnswer and join the same chain. loadGuild looks the guild up by player_.guild_id, so the
 * player record has to be loaded first.
 */
#include "lobby/community/guild_window.h"

#include "common/messages/guilds.h"
#include "common/tables.h"
#include "platform/json.h"
#include "shell/app_root.h"

namespace quorvale {

void GuildWindow::update(const std::string& kind) {
    if (kind == guild_update::kPlayer) loadPlayer();
    if (kind == guild_update::kGuild) loadGuild();
    if (kind == guild_update::kLeft) enter(Page::kNoGuild);
    if (kind == guild_update::kAcronym) hub_.net.marketplace_connection.send(msg::kGuildUpdated);
}

void GuildWindow::showAnswer(const std::string& outcome, const std::string& first,
                             const std::optional<std::string>& second) {
    if (outcome == msg::kGuildDone && second) {
        update(first);
        hub_.dialogs.alert(*second);
    } else if (outcome == msg::kGuildRefused) {
        waiting().hide();
        if (!first.empty()) hub_.dialogs.alert(first);
    }
}

// guild_ is emptied before draw so that the page without a guild keeps nothing of the old one. The
// wait is set before the loads start, because their callbacks take it down.
void GuildWindow::enter(Page page) {
    page_ = page;
    if (page == Page::kNoGuild) guild_ = {};
    draw();
    waiting().setVisible(page == Page::kNoGuild || page == Page::kHome);
    if (page == Page::kNoGuild) loadPlayer();
    if (page == Page::kHome) loadGuild();
}

void GuildWindow::load(std::string_view table, std::string_view key,
                       std::function<void(const platform::Json&)> loaded) {
    hub_.net.second_client.load(table, key, *this, [this, loaded = std::move(loaded)](const auto& record) {
        if (record) return loaded(*record);
        waiting().hide();
        hub_.dialogs.alert(record.error().text);
    });
}

void GuildWindow::loadPlayer() {
    load(table::kPlayers, hub_.identity.player_id, [this](const platform::Json& record) {
        player_ = PlayerRecord::parse(record);
        if (player_.in_guild && !player_.guild_id.empty()) return enter(Page::kHome);
        waiting().hide();
    });
}

void GuildWindow::loadGuild() {
    load(table::kGuilds, kGuildIndexKey, [this](const platform::Json& index) {
        // The index record maps a guild id to the key of that guild's own record, hence two loads
        // in a row.
        const std::optional<std::string> key = platform::textField(index, player_.guild_id);
        if (!key) return;
        load(table::kGuilds, *key, [this](const platform::Json& record) {
            guild_ = GuildRecord::parse(record);
            if (page_ == Page::kHome || page_ == Page::kMembers) draw();
            waiting().hide();
        });
    });
}

void GuildWindow::request(const platform::Message& message) {
    // The wait shows only if send reports success.
    waiting().setVisible(hub_.net.lobby_connection.send(message));
}

// The server answers a "no" too.
void GuildWindow::confirm(std::string question, std::string_view type) {
    waiting().show();
    hub_.dialogs.confirm({.text = std::move(question), .type = type, .connection = hub_.net.lobby_connection});
}

}  // namespace quorvale

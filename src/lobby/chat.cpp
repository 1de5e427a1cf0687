/*
 * Carries typed lines out to the server and incoming lines to the panel. A typed line passes from
 * submit() to sendLobbyChat(), which tries it as a command, then checks the cool-down, then sends
 * it. partner_ decides where lines go: while it is set, they go to the marketplace connection, and
 * public lines are added to the text that the panel keeps aside. It must be set and cleared
 * together with that text.
 */
#include "lobby/chat.h"

#include <utility>

#include "common/chat_rules.h"
#include "common/messages/lobby.h"
#include "lobby/chat_commands.h"
#include "lobby/chat_input.h"
#include "lobby/chat_panel.h"
#include "lobby/lobby_side_panel.h"

namespace quorvale {
namespace {

constexpr double kNoticeNudge = 30;

}  // namespace

Chat::Chat(AppRoot& hub)
    : hub_(hub), panel_(hub.feature<LobbySidePanel>().chatPanel()), input_(hub.feature<LobbySidePanel>().input()) {
    hub.hooks.chat_input = input_.field();
    input_.field().submitted.connect(*this, [this] { submit(); });
    panel_.link_tapped.connect(*this, [this](const std::string& link) { followLink(link); });

    hub.events.started_up.connect(*this, [this] {
        // Comes before the clearing, because setHtml() empties the text on show. The other way
        // round, the private text would be emptied and the old public one brought back.
        stopPrivateChat();
        panel_.setHtml("");
        input_.endCooldown();
        input_.field().setText("");
        input_.field().setMaxLength(chat::kLongestLine);
    });
    hub.events.lobby_left.connect(*this, [this] { stopPrivateChat(); });
    hub.records.player_record_applied.connect(*this, [this] {
        // The role comes with the player record, so the limit set at start-up can be replaced only
        // once a record has been applied.
        if (isStaff(hub_.records.player_record.role)) input_.field().setMaxLength(0);
    });
    addRoutes();
}

void Chat::addRoutes() {
    Routes& lobby = hub_.lobby_routes;
    lobby.on(msg::kChat, *this, &Chat::showPublicLine);
    lobby.on(msg::kStaffAction, *this, &Chat::showChatLine);
    lobby.on(msg::kSetVolume, *this, &Chat::setVolume);
    lobby.on(msg::kStaffChat, *this, [this](const std::string& html) {
        if (isModerator(hub_.records.player_record.role)) showChatLine(html);
    });
    lobby.on(msg::kClearChat, *this, [this](const std::string& name_html) {
        panel_.clearBy(name_html);
        hub_.device.audio.play("drop");
    });
    lobby.on(msg::kDeleteImage, *this, [this](std::int32_t id) { panel_.text().unloadImage(std::to_string(id)); });

    hub_.marketplace_routes.on(msg::kChat, *this, [this](const std::string& html) {
        // Marketplace lines that arrive after the private chat has stopped are dropped.
        if (partner_) showChatLine(html);
    });
    hub_.minigame_routes.on(msg::kRefreshSkin, *this, [this] { sendLobbyChat(std::string(chat::kRefreshLine)); });
}

void Chat::submit() {
    const std::string line = input_.field().text();
    if (line.empty()) return;
    // Stands before the command check too, so without a first name not even a slash command runs.
    if (!hub_.records.player_record.first_name) return hub_.dialogs.alert("Error 58!");
    // A line that the cool-down holds back stays in the field, for Enter once the lock has gone.
    if (sendLobbyChat(line)) input_.takeLine();
}

// A command neither waits for the cool-down nor starts it, and moderators skip it altogether. Chat
// links and the skin refresh send their lines through here as well, so they share the cool-down
// with typed lines. They ignore the result: a line of theirs that is held back is lost.
bool Chat::sendLobbyChat(const std::string& line) {
    if (runChatCommand(hub_, line)) return true;
    const PlayerRecord& own = hub_.records.player_record;
    if (!isModerator(own.role)) {
        if (input_.coolingDown()) return false;
        input_.startCooldown();
    }
    if (partner_) {
        hub_.net.marketplace_connection.send(msg::kChat, line);
    } else {
        hub_.net.lobby_connection.send(msg::kChat, own.first_name.value_or(""), line, hub_.identity.player_id);
    }
    hub_.device.audio.play("key");
    return true;
}

void Chat::showChatLine(const std::string& html) {
    panel_.append(html);
    hub_.device.audio.play("lock");
    panel_.nudge();
}

void Chat::showNotice(const std::string& html) {
    if (!seesNotices(hub_.records.player_record.role)) return;
    panel_.nudge(kNoticeNudge);
    panel_.append(html);
}

// During a private chat a public line makes no sound and no nudge. It waits in the text kept
// aside.
void Chat::showPublicLine(const std::string& html) {
    if (partner_) {
        // A paragraph breaks the line by itself.
        panel_.appendAside(html.starts_with("<p>") ? html : "<br>" + html);
    } else {
        showChatLine(html);
    }
}

// A link is a word and its argument with a # between them: "Copy#abc" puts "abc" on the clipboard.
// What follows a second # is ignored, and a known word without an argument does nothing. A link
// that starts with none of the words is taken whole, as the player whose card is to open.
void Chat::followLink(const std::string& link) {
    const std::vector<std::string> pieces = platform::split(link, '#');
    const std::pair<std::string_view, std::function<void(const std::string&)>> commands[] = {
        {"SendChat", [this](const std::string& line) { sendLobbyChat(line); }},
        {"Copy", [this](const std::string& text) { hub_.device.desktop.setClipboardText(text); }},
        {"Alert", [this](const std::string& html) { hub_.dialogs.alert(html); }},
        {"Guild", hub_.openers.guild_card},
    };
    for (const auto& [word, run] : commands) {
        if (pieces[0] != word) continue;
        if (pieces.size() > 1 && !pieces[1].empty()) run(pieces[1]);
        return;
    }
    hub_.openers.player_card(link);
}

void Chat::setVolume(const std::string& number) {
    const auto volume = platform::parseNumber(number);
    if (!volume || *volume < 0 || *volume > chat::kMostVolume) return;
    hub_.device.audio.setVolume(*volume);
    // Played after the change, so it is heard at the new volume.
    hub_.device.audio.play("lock");
    panel_.nudge();
}

void Chat::startPrivateChatWith(std::int32_t partner, const std::string& name_html) {
    partner_ = partner;
    // Must come before the heading, which would otherwise be added to the public text.
    panel_.putTextAside();
    panel_.append("<font color='#FFD200'>You are now in a private chat with </font><font color='#FFFFFF'>" + name_html +
                  "</font><font color='#FFD200'>!</font><br>");
}

void Chat::stopPrivateChat() {
    // Reads and clears the partner in one step, so a second stop finds nothing and leaves the
    // panel alone, whose call needs a text aside. The test is whether a number is held, so partner
    // 0 counts as well.
    if (std::exchange(partner_, std::nullopt)) panel_.bringTextBack();
}

void Chat::stopPrivateChatKeepingText() {
    if (std::exchange(partner_, std::nullopt)) panel_.dropTextAside();
}

}  // namespace quorvale

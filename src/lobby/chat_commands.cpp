/*
 * Tries a typed line against a table of slash commands, from top to bottom. An entry runs if its
 * word matches and the player's role allows it, and the search ends there unless the command
 * passes the line on. Each handler gets a Call, which holds the line without the command word and
 * has helpers to split it, to complain and to send. A command that the role doesn't allow is
 * skipped without a message, so the line can still go out as ordinary chat.
 */
#include "lobby/chat_commands.h"

#include "common/chat_rules.h"
#include "common/event_code_hash.h"
#include "common/messages/lobby.h"
#include "lobby/chat.h"
#include "lobby/own_avatar.h"

namespace quorvale {
namespace {

using platform::concat;
using Pieces = std::vector<std::string>;

constexpr std::string_view kWrongCommand = "Wrong CMD!";

// One use of a command.
struct Call {
    AppRoot& hub;
    std::string argument;
    // Set by a command that leaves the line to the later ones, and to the chat.
    bool passed_on = false;

    // Splits at each colon, so a colon inside a text starts a new piece too.
    Pieces pieces() const { return platform::split(argument, ':'); }
    std::string ownName() const { return hub.records.player_record.name.value_or(""); }

    // Shown in the player's own chat only. Nothing is sent.
    void complain(std::string_view text) const {
        hub.feature<Chat>().showChatLine(concat("<p><font color='#FF0000'>&gt;&gt;", text, "&lt;&lt;</font></p>"));
    }

    // To the lobby, with the sound of a sent line.
    template <typename... Args>
    void send(std::string_view type, const Args&... args) const {
        hub.net.lobby_connection.send(type, args...);
        hub.device.audio.play("key");
    }
};

// Alone among the commands, this one passes a line on: with fewer than two pieces it complains,
// and the line still goes to the later commands and then to the chat.
void offerAsStaff(Call& call) {
    const Pieces pieces = call.pieces();
    call.passed_on = pieces.size() < 2;
    if (call.passed_on) return call.complain(kWrongCommand);
    call.hub.net.marketplace_connection.send(msg::kStaffOffer, pieces[0], pieces[1]);
}

void refreshAvatar(Call& call) {
    AppRoot& hub = call.hub;
    const auto place = hub.feature<OwnAvatar>().position();
    // Without a position nothing is sent, but the line still counts as run and doesn't reach the
    // chat.
    if (place)
        hub.net.minigame_connection.send(msg::kRefreshAvatar, hub.identity.player_id, "Mine", place->x, place->y);
}

// "/event Blue:A1&B2:5:Hello" makes an event with the answer Blue, the items A1 and B2, the count
// 5 and the description Hello. Without the last two pieces, the count is 1 and the description
// "nothing". The answer is neither stored nor sent, only its hash.
void makeEvent(Call& call) {
    AppRoot& hub = call.hub;
    const Pieces pieces = call.pieces();
    if (pieces.size() < 2) return call.complain("Wrong CMD! Use: /event Answer:ItemCode:Amount:Description");
    // A copy, so a refused command leaves the record as it was. It starts from the running event,
    // so fields that aren't set below, such as `special`, keep their values.
    EventRecord event = hub.records.event_record.value_or(EventRecord{});
    // A special event can be replaced by its own maker only.
    if (event.special && event.maker_id != hub.identity.player_id) {
        return call.complain("Sorry A Special Event Is On Now!");
    }

    const Pieces items = platform::split(pieces[1], '&');
    event.last_code = eventCodeHash(pieces[0]);
    event.item = items[0];
    event.second_item = items.size() > 1 ? std::optional(items[1]) : std::nullopt;
    event.maker_name = call.ownName();
    event.maker_id = hub.identity.player_id;
    event.count = pieces.size() > 2 && !pieces[2].empty() ? pieces[2] : "1";
    event.description = pieces.size() > 3 ? pieces[3] : "nothing";
    // The record must be in place before the signal, as listeners may read it at once.
    hub.records.event_record = event;
    hub.records.event_record_applied.emit();

    // The items go out as typed, still joined by the &, while the record holds them apart.
    hub.net.lobby_connection.send(msg::kMakeEvent, call.ownName(), *event.last_code, false, *event.description,
                                  pieces[1], *event.count);
    call.send(msg::kRefresh, "New Event");
    hub.openers.achievement("eventmaker");
}

// Clears nothing by itself. Chat empties the panel when a message of this type arrives, and shows
// the markup sent here as the name.
void clearChat(Call& call) {
    call.hub.net.lobby_connection.send(msg::kClearChat, concat("<font color='#FFFF00'>", call.ownName(), "</font>"));
}

void tellModerators(Call& call) {
    const AppRoot& hub = call.hub;
    const std::string profile = concat(hub.config.graph_url, '/', hub.identity.player_id, "/picture?type=large");
    call.send(msg::kStaffChat, concat("<font color='#999999' size='16'><a href='", profile, "' target='_blank'>>>",
                                      hub.records.player_record.first_name.value_or(""),
                                      ": </a></font><font color='#FFFF00' size='16'>", call.argument, "</font>"));
}

void setSkin(Call& call) {
    const Pieces pieces = call.pieces();
    if (pieces.size() < 2) return call.complain(kWrongCommand);
    call.send(msg::kSetSkin, pieces[0], pieces[1]);
}

void setBadge(Call& call) {
    const Pieces pieces = call.pieces();
    // The level may have spaces around it: "7: 3" gives badge level 3 for "7". A missing level and
    // one that isn't a number get the same complaint.
    const auto level = pieces.size() < 2 ? std::nullopt : platform::parseNumber(platform::trim(pieces[1]));
    if (!level) return call.complain(kWrongCommand);
    call.send(msg::kSetBadge, pieces[0], *level);
}

void setVolume(Call& call) {
    // Text that isn't a number counts as 0 and is then held against the two limits like any other
    // volume.
    const double volume = platform::parseNumber(platform::trim(call.argument)).value_or(0);
    if (volume > chat::kMostVolume) return call.complain("Max: 3!");
    if (volume < chat::kLeastStaffVolume) return call.complain("Min: 1!");
    call.hub.net.lobby_connection.send(msg::kStaffAction, ">>Volume: " + call.argument);
    call.send(msg::kSetVolume, call.argument);
}

// kAnywhere finds the word at any place in the line: "hi /search Bob" runs a search for "hi Bob".
// kWholeLine wants the line to be the word and nothing else, so "/clear " with a space at its end
// doesn't match.
enum class Match { kAnywhere, kWholeLine };

// Both members that are called are plain function pointers, so a lambda in the table can't capture
// anything. What it needs has to come through the Call.
struct ChatCommand {
    std::string_view word;
    Match match;
    bool (*allows)(Role);
    void (*run)(Call&);
};

constexpr bool isAnyone(Role /*role*/) {
    return true;
}

// In the order in which they are tried.
constexpr ChatCommand kCommands[] = {
    {"/search ", Match::kAnywhere, isAnyone, [](Call& call) { call.hub.openers.player_search(call.argument); }},
    {"/tradelog", Match::kAnywhere, isAnyone, [](Call& call) { call.hub.openers.trade_log(); }},
    {"/mt ", Match::kAnywhere, isStaff, offerAsStaff},
    {"/ref", Match::kWholeLine, isStaff, refreshAvatar},
    {"/event ", Match::kAnywhere, isStaff, makeEvent},
    {"/alert ", Match::kAnywhere, isModerator,
     [](Call& call) { call.send(msg::kStaffAlert, concat(call.argument, " - ", call.ownName())); }},
    {"/clear", Match::kWholeLine, isModerator, clearChat},
    {"/resetUsers", Match::kWholeLine, isModerator,
     [](Call& call) { call.hub.net.minigame_connection.send(msg::kResetAvatars); }},
    {"/AM ", Match::kAnywhere, isModerator, tellModerators},
    {"/ban ", Match::kAnywhere, isModerator, [](Call& call) { call.send(msg::kBanPlayer, call.argument); }},
    {"/setskin ", Match::kAnywhere, isModerator, setSkin},
    {"/setbadge ", Match::kAnywhere, isModerator, setBadge},
    {"/unban ", Match::kAnywhere, isModerator, [](Call& call) { call.send(msg::kUnbanPlayer, call.argument); }},
    {"/setvolume ", Match::kAnywhere, isModerator, setVolume},
};

}  // namespace

bool runChatCommand(AppRoot& hub, const std::string& line) {
    for (const ChatCommand& command : kCommands) {
        const bool meant =
            command.match == Match::kWholeLine ? line == command.word : platform::contains(line, command.word);
        // Goes on rather than returning, so a later entry still gets its chance at the line.
        if (!meant || !command.allows(hub.records.player_record.role)) continue;
        // Takes the word out wherever it occurs, not just at the start.
        Call call{hub, platform::replaceAll(line, command.word, "")};
        command.run(call);
        if (!call.passed_on) return true;
    }
    return false;
}

}  // namespace quorvale

/*
 * Passes what a member types, and the video links a member shares, to everybody in the member's
 * room. say() goes through its checks in a fixed order: empty and refresh lines, then the staff's
 * command, then the cooldown. A line that stops at an early check therefore never reaches the
 * cooldown.
 */
#include "server/lobby/public_chat.h"

#include "common/chat_rules.h"
#include "common/messages/lobby.h"
#include "server/chat_lines.h"
#include "server/guild_book.h"

namespace quorvale::server {
namespace {

constexpr Rate kVideoRate{1.0 / 10, 1};
constexpr std::size_t kLongestLink = 300;
constexpr std::string_view kToolsLine = "/tools";

}  // namespace

PublicChat::PublicChat(Realm& realm) : realm_(realm), videos_(kVideoRate) {
    realm.lobby.routes.on(msg::kChat, *this, &PublicChat::say);
    realm.lobby.routes.on(msg::kVideoShared, *this, &PublicChat::shareVideo);
}

// The name that the message claims is ignored; the line is built from the sender's stored record.
void PublicChat::say(Member& member, Unread /*claimed_name*/, const std::string& typed) {
    const std::string_view line = platform::trim(typed);
    // Rows follow their records unasked.
    if (line.empty() || line == chat::kRefreshLine) return;

    const PlayerRecord sender = *realm_.players.find(member.player());
    // From anyone who isn't staff, the same words go on as an ordinary chat line.
    if (line == kToolsLine && isStaff(sender.role)) return member.send(msg::kOpenTools);
    if (!cooldown_.admits(sender, realm_.clock.now())) return;

    member.room().broadcast(msg::kChat, chatLineOf(sender, line, realm_.rule<GuildBook>().chatTagOf(sender.id)));
    if (const chat::Smiley* smiley = chat::findSmiley(line)) {
        // Only the first smiley of the table gives way to the sender's own emoji, if there is one.
        // The others send the line as typed.
        const bool by_emoji = smiley == &chat::kSmileys.front() && sender.emoji;
        member.room().broadcast(msg::kSmiley, sender.id, by_emoji ? *sender.emoji : line);
    }
}

void PublicChat::shareVideo(Member& member, const std::string& link) {
    const Settings& settings = realm_.settings;
    const bool of_the_host =
        link.starts_with(settings.video_link_prefix + '/') || link.starts_with("https://" + settings.video_host + '/');
    // The allowance is asked last, so a link that is refused for its host or length doesn't use it
    // up.
    if (!of_the_host || link.size() > kLongestLink || !videos_.take(realm_.clock.now(), member.player())) return;
    member.room().broadcast(msg::kVideoShared, link);
}

}  // namespace quorvale::server

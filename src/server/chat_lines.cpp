#include "server/chat_lines.h"

#include <cctype>

#include "common/chat_rules.h"
#include "platform/string_tools.h"

namespace quorvale::server {
namespace {

constexpr std::size_t kLongestStaffLine = 1000;
constexpr std::string_view kNameColor = "#FFC53D";
constexpr std::string_view kStaffColor = "#66FFFF";
constexpr std::string_view kPlayerColor = "#FFFFFF";

// `tag` is all that follows a "<".
bool isLink(std::string_view tag) {
    return !tag.empty() && (tag[0] == 'a' || tag[0] == 'A') &&
           (tag.size() == 1 || !std::isalnum(static_cast<unsigned char>(tag[1])));
}

// Only the one spelling that the game itself writes passes, so nothing depends on how odd markup is read.
bool isPlainWebLink(std::string_view tag) {
    constexpr std::string_view kStart = "a href='";
    if (!tag.starts_with(kStart)) return false;
    tag.remove_prefix(kStart.size());
    const std::size_t end = tag.find_first_of("'\"<> ");
    if (end == tag.npos || !platform::isWebUrl(tag.substr(0, end))) return false;
    return tag.substr(end).starts_with("'>") || tag.substr(end).starts_with("' target='_blank'>");
}

}  // namespace

std::string chatLineOf(const PlayerRecord& sender, std::string_view typed, std::string_view tag_html) {
    const bool staff = isStaff(sender.role);
    std::string text = platform::firstCharacters(typed, staff ? kLongestStaffLine : chat::kLongestLine);
    // A line break would let a player pass off a line as somebody else's.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    return platform::concat("<p>", tag_html, "<a href='event:", sender.id, "'><font color='", kNameColor, "'><b>",
                            sender.name.value_or(std::string(kUnregisteredName)), "</b></font></a><font color='",
                            staff ? kStaffColor : kPlayerColor, "'>: ", platform::escapeHtml(text), "</font></p>");
}

std::string withoutEventLinks(std::string_view html) {
    std::string kept;
    for (std::size_t i = 0; i < html.size(); ++i) {
        kept += html[i];
        if (html[i] != '<') continue;
        const std::string_view tag = html.substr(i + 1);
        // It becomes a tag that means nothing, and its text stays.
        if (isLink(platform::trim(tag)) && !isPlainWebLink(tag)) kept += "no";
    }
    return kept;
}

}  // namespace quorvale::server

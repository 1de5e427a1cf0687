/*
 * Picks push messages and invitation links out of the launch arguments, and builds, shortens and
 * shares such links. Starting stores the key that requests to the link server carry and admits
 * messages without a topic; each subscription admits one more prefix. Parsing a push message is
 * local and immediate, while resolving or shortening a link goes through the network and answers
 * later.
 */
#include "platform/backend/cloud.h"

#include <algorithm>

#include "platform/backend/web_paths.h"
#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

constexpr std::string_view kPushPrefix = "push:";

// The long form needs its "?" right after the path, so a longer path that merely begins the same
// way doesn't count.
bool isInvitationLink(const std::string& argument) {
    const std::string_view target = web_path::targetOf(argument);
    return isWebUrl(argument) &&
           (target.starts_with(web_path::kShortLinks) || target.starts_with(concat(web_path::kLongLink, '?')));
}

}  // namespace

Cloud::Cloud(Network& network, Desktop& desktop, std::string link_domain)
    : network_(network), desktop_(desktop), link_domain_(std::move(link_domain)) {}

// An empty key changes nothing, and findInvitation then ignores links.
bool Cloud::start(std::string api_key) {
    if (api_key.empty()) return false;
    api_key_ = std::move(api_key);
    push_prefixes_.emplace_back(kPushPrefix);
    return true;
}

void Cloud::subscribe(std::string_view topic) {
    push_prefixes_.push_back(concat(kPushPrefix, topic, ':'));
}

std::optional<PushPayload> Cloud::pushPayloadIn(const std::vector<std::string>& arguments) const {
    for (const std::string& argument : arguments) {
        // Everything before the first "{" is the prefix and must equal an admitted one exactly.
        // After subscribe("news"), push:news:{"a":"x","b":5} has the prefix "push:news:" and gives
        // the payload "x", "5". Without a "{" the whole argument is the prefix, which leaves no
        // text to parse.
        const std::string prefix = argument.substr(0, argument.find('{'));
        if (std::ranges::count(push_prefixes_, prefix) == 0) continue;
        const std::string text = argument.substr(prefix.size());
        // Text that doesn't parse becomes null here, which is no object, so the search goes on
        // with the next argument.
        if (!parseJson(text).value_or(Json()).is_object()) continue;
        // Read once more, now that it is known to be sound, because Json would sort the entries.
        PushPayload payload;
        for (const auto& entry : nlohmann::ordered_json::parse(text)) {
            // A string is taken without its quotes; any other value becomes its JSON text.
            payload.push_back(entry.is_string() ? entry.get<std::string>() : entry.dump());
        }
        return payload;
    }
    return std::nullopt;
}

void Cloud::findInvitation(const std::vector<std::string>& arguments, const Owner& owner,
                           std::function<void(const std::string&)> found) {
    // Only the first invitation link counts, even if resolving it fails.
    const auto link = std::ranges::find_if(arguments, isInvitationLink);
    if (api_key_.empty() || link == arguments.end()) return;
    // Our own server is asked, whatever host the link names.
    network_.fetch({urlOf(web_path::kResolve), *link}, owner,
                   [found = std::move(found)](const Result<std::string>& invitation_id) {
                       // A failure is dropped, so the caller hears nothing of it.
                       if (invitation_id) found(*invitation_id);
                   });
}

std::string Cloud::buildLink(const InvitationLink& invitation) const {
    const std::pair<std::string_view, std::string> query[] = {
        {"link", invitation.link},
        {"application", invitation.application_id},
        {"minimum_version", concat(invitation.minimum_version)},
        {web_path::kTitleKey, invitation.title},
        {web_path::kDescriptionKey, invitation.description},
        {"image", invitation.image_url},
        {web_path::kInvitationKey, invitation.invitation_id},
    };
    std::vector<std::string> pairs;
    // Encoding the values keeps an "&" or "=" in a title from being read as the start of another
    // pair.
    for (const auto& [key, value] : query) pairs.push_back(concat(key, '=', percentEncode(value)));
    return concat(link_domain_, web_path::kLongLink, '?', join(pairs, "&"));
}

void Cloud::shorten(const std::string& long_link, const Owner& owner, Reply<std::string> reply) {
    network_.fetch({urlOf(web_path::kShorten), long_link}, owner, std::move(reply));
}

void Cloud::share(const std::string& text, const std::string& link) {
    desktop_.setClipboardText(concat(text, ' ', link));
}

std::string Cloud::urlOf(std::string_view path) const {
    return concat(link_domain_, path, '?', web_path::kApiKey, '=', percentEncode(api_key_));
}

}  // namespace quorvale::platform

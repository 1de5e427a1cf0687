/*
 * Shortens invitation links, finds the inviter's id in a link and shows the invitation page. All
 * three pass the link through expand first, so from there on a short link is handled as the long
 * one it stands for. The two POST services demand the API key, while the two GET pages are open to
 * any browser. Only shorten writes to the store.
 */
#include "server/web/invitation_links.h"

#include "platform/backend/web_paths.h"
#include "platform/json.h"
#include "server/address_block.h"
#include "server/secrets.h"
#include "server/web/pages.h"

namespace quorvale::server {
namespace {

namespace web_path = platform::web_path;
using platform::concat;

// A link's code is the beginning of its digest, so shortening it again stores nothing new.
constexpr std::string_view kLinksTable = "short_links";
// shorten and expand both cut to this length, so changing it would leave the links already stored
// unreachable.
constexpr std::size_t kCodeLength = 10;

}  // namespace

InvitationLinks::InvitationLinks(Realm& realm) : realm_(realm), new_links_(realm.settings.limits.short_links) {
    const auto page = [this](const HttpRequest& request, auto) { return show(request.target); };
    realm.site.get(web_path::kLongLink, page);
    realm.site.get(concat(web_path::kShortLinks, '*'), page);
    serveWithKey(web_path::kShorten, &InvitationLinks::shorten);
    serveWithKey(web_path::kResolve, &InvitationLinks::resolve);
}

// Wraps a service so that a request with the wrong key is answered before the service sees it.
void InvitationLinks::serveWithKey(std::string_view path, Service service) {
    realm_.site.post(path, [this, service](const HttpRequest& request, auto) {
        if (queryValue(request.target, web_path::kApiKey) != realm_.settings.cloud_api_key) {
            return HttpResponse::refusal(HttpStatus::kBadRequest, "This game has the wrong key for links.");
        }
        return (this->*service)(request);
    });
}

HttpResponse InvitationLinks::shorten(const HttpRequest& request) {
    // Expanding first means that a short link sent here gets its own code back: the digest is
    // taken of the long link that it stands for.
    const auto target = expand(web_path::targetOf(request.body));
    // The inviter must exist before anything is counted or stored.
    if (!target || !realm_.players.find(queryValue(*target, web_path::kInvitationKey))) {
        return HttpResponse::refusal(HttpStatus::kBadRequest, "That is not an invitation link.");
    }
    const std::string code = digestOf(*target).substr(0, kCodeLength);
    // Only a new code spends from the address's allowance and writes. Asking again for a known
    // link succeeds even when the allowance is used up.
    if (!realm_.store.has(kLinksTable, code)) {
        if (!new_links_.take(realm_.clock.now(), addressBlockOf(request.address))) {
            return HttpResponse::refusal(HttpStatus::kTooManyRequests, "Too many links. Please try again later.");
        }
        const auto kept = realm_.transact([&] { realm_.store.put(kLinksTable, code, {{"target", *target}}); });
        if (!kept) return HttpResponse::failure(kept.error());
    }
    return HttpResponse::text(concat(realm_.settings.public_url, web_path::kShortLinks, code));
}

HttpResponse InvitationLinks::resolve(const HttpRequest& request) {
    const std::string id = queryValue(expand(web_path::targetOf(request.body)).value_or(""), web_path::kInvitationKey);
    // The id is looked up too, so a link that names no existing player is answered as not found.
    return realm_.players.find(id) ? HttpResponse::text(id) : HttpResponse::notFound();
}

HttpResponse InvitationLinks::show(std::string_view target) const {
    const auto expanded = expand(target);
    if (!expanded) return HttpResponse::notFound();
    // The page offers a command to paste into a shell, so the link in it is made of checked pieces only.
    const PlayerId inviter = queryValue(*expanded, web_path::kInvitationKey);
    if (!realm_.players.find(inviter)) return HttpResponse::notFound();
    // Built again from the inviter's id, which was just found among the players, and not copied
    // from the request. The quotes belong to the text: to a shell, a bare "?" is a wildcard.
    const std::string link =
        concat('"', realm_.settings.public_url, web_path::kLongLink, '?', web_path::kInvitationKey, '=', inviter, '"');
    return invitationPage(realm_.settings, queryValue(*expanded, web_path::kTitleKey),
                          queryValue(*expanded, web_path::kDescriptionKey), link);
}

std::optional<std::string> InvitationLinks::expand(std::string_view target) const {
    if (target.starts_with(concat(web_path::kLongLink, '?'))) return std::string(target);
    if (!target.starts_with(web_path::kShortLinks)) return std::nullopt;
    // Reads no further than the code, so anything appended is ignored: "abcdefghij?x=1" looks up
    // "abcdefghij".
    const auto stored = realm_.store.get(kLinksTable, target.substr(web_path::kShortLinks.size(), kCodeLength));
    return stored ? platform::textField(*stored, "target") : std::nullopt;
}

}  // namespace quorvale::server

/*
 * Registers GET handlers for small pages and plain-text answers. The handlers are free functions
 * behind lambdas that hold the realm by reference and nothing of MakerPages, so the realm must
 * outlive them but the MakerPages object need not.
 */
#include "server/web/maker_pages.h"

#include <algorithm>
#include <cctype>

#include "platform/backend/web_paths.h"
#include "server/secrets.h"
#include "server/web/pages.h"
#include "server/web/social_network.h"

namespace quorvale::server {
namespace {

using platform::concat;

constexpr std::size_t kLongestVideoId = 32;

HttpResponse serverTime(const Realm& realm) {
    const std::string seconds = concat(realm.clock.unixTime());
    // The digest is made from the very text before the colon, so both must come from the one
    // string.
    return HttpResponse::text(concat(seconds, ':', digestOf(seconds)));
}

// Gives out the value that SignInCheck later compares with the one in the join, so both must keep
// asking accounts for it.
HttpResponse verification(const Realm& realm, const HttpRequest& request) {
    const auto player = realm.accounts.playerOf(queryValue(request.target, "token"));
    return player ? HttpResponse::text(realm.accounts.verificationOf(*player)) : unknownToken();
}

// Of the shared link only the video's id is used: its "v", or else the last piece of its path.
HttpResponse video(const Realm& realm, const HttpRequest& request) {
    const std::string link = queryValue(request.target, "url");
    // The shared link is itself a value in the request's query, so its own query is read in a
    // second step. "/watch?v=abc" gives "abc" here; "/abc?t=5" has no "v", loses its query below
    // and gives "abc" as the last piece.
    std::string id = queryValue(link, "v");
    if (id.empty()) {
        const std::string_view target = platform::web_path::targetOf(link);
        id = platform::split(target.substr(0, target.find_first_of("?#")), '/').back();
    }
    // The id becomes part of the embedded player's address, where a "/", "?" or "&" would change
    // its meaning. The parameter is unsigned because std::isalnum is undefined for negative
    // values.
    const auto fits_id = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    if (id.empty() || id.size() > kLongestVideoId || !std::ranges::all_of(id, fits_id)) {
        return HttpResponse::refusal(HttpStatus::kBadRequest, "That is not a link to a video.");
    }
    return videoPage(concat("https://", realm.settings.video_host, "/embed/", id, "?autoplay=1"));
}

}  // namespace

MakerPages::MakerPages(Realm& realm) {
    Site& site = realm.site;
    site.get("/quorvale/gettime.php", [&realm](auto&, auto) { return serverTime(realm); });
    site.get("/security/quorvale/encode-android.php",
             [&realm](auto& request, auto) { return verification(realm, request); });
    site.get("/quorvale/youtube/embed.php", [&realm](auto& request, auto) { return video(realm, request); });
    site.get("/quorvale/*.png", [](auto&, std::string_view name) { return picture(name); });
    for (const std::string_view path : {"/", "/quorvale/invite/", "/quorvale/group"}) {
        // Nobody in particular invites here, so the link is left empty.
        site.get(path, [&realm](auto&, auto) {
            return invitationPage(realm.settings, "Come and play Quorvale!",
                                  "Dress up your stick figure, meet friends, trade and play.", "");
        });
    }
}

}  // namespace quorvale::server

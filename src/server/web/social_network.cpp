#include "server/web/social_network.h"

#include "platform/backend/web_paths.h"
#include "platform/json.h"
#include "server/address_block.h"
#include "server/bundle.h"
#include "server/web/pages.h"

namespace quorvale::server {
namespace {

namespace web_path = platform::web_path;

constexpr std::int64_t kPortraits = 12;

HttpResponse jsonResponse(const platform::Json& content) {
    return HttpResponse::of("application/json", platform::writeJson(content));
}

}  // namespace

SocialNetwork::SocialNetwork(Realm& realm) : realm_(realm), new_accounts_(realm.settings.limits.new_accounts) {
    realm.site.post(web_path::kLogIn, [this](const HttpRequest& request, auto) { return logIn(request); });
    realm.site.get(web_path::kProfile, [this](const HttpRequest& request, auto) { return profile(request); });
    realm.site.get("/*/picture", [this](const HttpRequest&, std::string_view id) { return portrait(PlayerId(id)); });
}

HttpResponse SocialNetwork::logIn(const HttpRequest& request) {
    const auto form = platform::parseJson(request.body).value_or(platform::Json());
    int refusal_status = HttpStatus::kBadRequest;
    Login login;
    const auto made = realm_.transact([&] {
        login = realm_.accounts.create(platform::textField(form, "name").value_or(""));
        // Only now, so that looking for a free name costs nothing.
        if (!new_accounts_.take(realm_.clock.now(), addressBlockOf(request.address))) {
            refusal_status = HttpStatus::kTooManyRequests;
            throw Refusal{"Too many new players from your address. Please try again later."};
        }
        Bundle::parse(realm_.data("starter_kit"))
            .move(realm_.ledger, Account::mint("starter kit"), Account::of(login.id));
    });
    if (!made) return HttpResponse::failure(made.error(), refusal_status);
    return jsonResponse({{"id", login.id}, {"access_token", login.token}});
}

HttpResponse SocialNetwork::profile(const HttpRequest& request) const {
    const auto player = realm_.accounts.playerOf(queryValue(request.target, "access_token"));
    if (!player) return unknownToken();
    return jsonResponse({{"id", *player}, {"name", realm_.accounts.socialName(*player).value()}});
}

HttpResponse SocialNetwork::portrait(const PlayerId& player) const {
    if (!realm_.accounts.socialName(player)) return HttpResponse::notFound();
    return picture(platform::concat("portrait_", platform::parseInteger(player).value() % kPortraits));
}

HttpResponse unknownToken() {
    return HttpResponse::refusal(HttpStatus::kUnauthorized, "This server doesn't know your login.");
}

}  // namespace quorvale::server

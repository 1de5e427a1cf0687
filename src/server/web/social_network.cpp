/*
 * Creates accounts, tells the holder of a token their id and name, and serves portraits. Each
 * login request makes a new account; creating it, counting it against the address and giving the
 * welcome happen in one transaction, so a refusal leaves no half-made player. The object itself
 * keeps only the allowances by address.
 */
#include "server/web/social_network.h"

#include "platform/backend/web_paths.h"
#include "platform/json.h"
#include "server/address_block.h"
#include "server/web/pages.h"
#include "server/welcome.h"

namespace quorvale::server {
namespace {

namespace web_path = platform::web_path;

// The pictures are numbered from portrait_0 to portrait_11.
constexpr std::int64_t kPortraits = 12;

HttpResponse jsonResponse(const platform::Json& content) {
    return HttpResponse::of("application/json", platform::writeJson(content));
}

}  // namespace

SocialNetwork::SocialNetwork(Realm& realm)
    : realm_(realm),
      new_accounts_(realm.settings.limits.new_accounts),
      new_accounts_48_(realm.settings.limits.new_accounts_48),
      new_accounts_ipv4_(realm.settings.limits.new_accounts_ipv4) {
    realm.site.post(web_path::kLogIn, [this](const HttpRequest& request, auto) { return logIn(request); });
    realm.site.get(web_path::kProfile, [this](const HttpRequest& request, auto) { return profile(request); });
    realm.site.get("/*/picture", [this](const HttpRequest&, std::string_view id) { return portrait(PlayerId(id)); });
}

HttpResponse SocialNetwork::logIn(const HttpRequest& request) {
    // A body that isn't JSON becomes null and is treated like a form without a name.
    const auto form = platform::parseJson(request.body).value_or(platform::Json());
    // Stays a bad request for a Refusal from the accounts or the welcome; only the address limit
    // changes it.
    int refusal_status = HttpStatus::kBadRequest;
    Login login;
    const auto made = realm_.transact([&] {
        login = realm_.accounts.create(platform::textField(form, "name").value_or(""));
        // Only now, so that looking for a free name costs nothing.
        if (!mayMakeAccount(request.address)) {
            refusal_status = HttpStatus::kTooManyRequests;
            // Also undoes the account that was created above.
            throw Refusal{"Too many new players from your address. Please try again later."};
        }
        realm_.rule<Welcome>().give(login.id);
    });
    if (!made) return HttpResponse::failure(made.error(), refusal_status);
    return jsonResponse({{"id", login.id}, {"access_token", login.token}});
}

// A sign-up that the /64 refuses takes nothing from its /48.
bool SocialNetwork::mayMakeAccount(const std::string& address) {
    const platform::Duration now = realm_.clock.now();
    if (isIPv4(address)) return new_accounts_ipv4_.take(now, addressBlockOf(address));
    const std::string block = addressBlockOf(address);
    // The first test only looks, and the /64 is charged last, so a refusal by the /48 costs the
    // /64 nothing either. IPv4 addresses have their own allowance and never get here.
    return new_accounts_.has(now, block) && new_accounts_48_.take(now, siteBlockOf(address)) &&
           new_accounts_.take(now, block);
}

HttpResponse SocialNetwork::profile(const HttpRequest& request) const {
    const auto player = realm_.accounts.playerOf(queryValue(request.target, "access_token"));
    if (!player) return unknownToken();
    return jsonResponse({{"id", *player}, {"name", realm_.accounts.socialName(*player).value()}});
}

HttpResponse SocialNetwork::portrait(const PlayerId& player) const {
    if (!realm_.accounts.socialName(player)) return HttpResponse::notFound();
    // The remainder gives a player the same portrait each time: id 27 gets 27 % 12 = 3. The check
    // above comes first because value() throws on an id that isn't a number.
    return picture(platform::concat("portrait_", platform::parseInteger(player).value() % kPortraits));
}

// Shared with the verification page in maker_pages.cpp, so both answer an unknown token alike.
HttpResponse unknownToken() {
    return HttpResponse::refusal(HttpStatus::kUnauthorized, "This server doesn't know your login.");
}

}  // namespace quorvale::server

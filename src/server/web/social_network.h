#pragma once

#include "server/allowance.h"
#include "server/realm.h"

namespace quorvale::server {

// The stand-in for a social network: logins, profiles and portraits.
class SocialNetwork {
public:
    explicit SocialNetwork(Realm& realm);

private:
    HttpResponse logIn(const HttpRequest& request);
    HttpResponse profile(const HttpRequest& request) const;
    HttpResponse portrait(const PlayerId& player) const;

    Realm& realm_;
    Allowances new_accounts_;     // By addressBlockOf.
    Allowances new_accounts_48_;  // By siteBlockOf.
};

// The answer to a request whose token stands for no player.
HttpResponse unknownToken();

}  // namespace quorvale::server

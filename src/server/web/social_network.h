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
    bool mayMakeAccount(const std::string& address);

    Realm& realm_;
    Allowances new_accounts_;       // By addressBlockOf, of IPv6 addresses.
    Allowances new_accounts_48_;    // By siteBlockOf, of IPv6 addresses.
    Allowances new_accounts_ipv4_;  // By IPv4 address.
};

// The answer to a request whose token stands for no player.
HttpResponse unknownToken();

}  // namespace quorvale::server

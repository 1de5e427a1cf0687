#pragma once

#include "server/realm.h"

namespace quorvale::server {

// Sells a name in colours for premium cash. A whitelisted player gets one for nothing.
class NameShop : public platform::Owner {
public:
    explicit NameShop(Realm& realm);

private:
    void buy(Member& member, const std::string& answer, const std::string& argument);

    Realm& realm_;
};

}  // namespace quorvale::server

#pragma once

#include <cstdint>
#include <string>

#include "server/realm.h"

namespace quorvale::server {

// Sells the buildings of a city. A purchase names only a design, so a player buys each design once in each city.
class Properties : public platform::Owner {
public:
    explicit Properties(Realm& realm);

private:
    void buy(Member& member, const std::string& answer, std::uint32_t design_id);

    Realm& realm_;
};

}  // namespace quorvale::server

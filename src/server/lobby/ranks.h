#pragma once

#include "server/realm.h"

namespace quorvale::server {

// Sells the ranks of the ladder, one after the other.
class Ranks : public platform::Owner {
public:
    explicit Ranks(Realm& realm);

private:
    void buyNext(Member& member);

    Realm& realm_;
};

}  // namespace quorvale::server

#pragma once

#include "server/realm.h"

namespace quorvale::server {

// Publishes who owns the limited editions, straight from the ledger.
class UniqueOwners : public platform::Owner {
public:
    explicit UniqueOwners(Realm& realm);

private:
    std::string ownersOf(const ItemCode& item) const;

    Realm& realm_;
};

}  // namespace quorvale::server

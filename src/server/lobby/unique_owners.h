#pragma once

#include <optional>
#include <set>

#include "platform/json.h"
#include "server/realm.h"

namespace quorvale::server {

// Publishes who owns the limited editions. The record is worked out from the ledger once, and again only after one of
// them has moved or one of their owners has been renamed.
class UniqueOwners : public platform::Owner {
public:
    explicit UniqueOwners(Realm& realm);

private:
    struct Worked {
        platform::Json record;
        std::set<PlayerId> owners;
    };

    platform::Json record();
    Worked work() const;

    Realm& realm_;
    std::optional<Worked> worked_;
};

}  // namespace quorvale::server

#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "common/records.h"

namespace quorvale::server {

// The players' records. Their balances are the ledger's: read here, changed only there.
class Players {
public:
    std::optional<PlayerRecord> find(const PlayerId& id) const;
    // Names are unique, whatever their case and colour markup.
    std::optional<PlayerId> findByName(std::string_view plain_name) const;
    std::vector<PlayerId> ids() const;

    // Only inside Realm::transact. Throws Refusal for an unknown player or a name that is taken.
    void update(const PlayerId& id, const std::function<void(PlayerRecord&)>& change);
};

}  // namespace quorvale::server

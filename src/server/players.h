#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "platform/signal.h"
#include "server/name_looks.h"

namespace quorvale::server {

class Ledger;
class Store;

// A name without its colour markup.
std::string plainName(std::string_view html);

// The players' records. Their balances are the ledger's: read here, changed only there.
class Players {
public:
    Players(Store& store, const Ledger& ledger);

    std::optional<PlayerRecord> find(const PlayerId& id) const;
    // As HTML, with its colours; "" if there is no such player.
    std::string nameOf(const PlayerId& id) const;
    // Names are unique, whatever their case and colour markup; and a new one may not look like another's.
    std::optional<PlayerId> findByName(std::string_view plain_name) const;
    std::vector<PlayerId> ids() const;
    // The first players whose names sort at or after `start`, ignoring case and colour markup.
    std::vector<PlayerId> namedFrom(std::string_view start, int limit) const;

    // Only inside Realm::transact. Throws Refusal for an unknown player, or a new name that is taken or misleads.
    void update(const PlayerId& id, const std::function<void(PlayerRecord&)>& change);
    // Only inside Realm::transact; for Accounts. Throws Refusal for a name that is taken or misleads.
    PlayerId create(const std::string& name);

    // After the commit of each update.
    platform::Signal<const PlayerId&> updated;

private:
    // Works on the names only if they are not those before.
    void save(PlayerRecord record, const std::vector<std::string>& names_before);

    Store& store_;
    const Ledger& ledger_;
    NameLooks looks_;
};

}  // namespace quorvale::server

#include "server/lobby/unique_owners.h"

#include <algorithm>

#include "common/catalogue.h"
#include "common/records.h"
#include "common/shop_records.h"
#include "common/tables.h"
#include "server/database.h"

namespace quorvale::server {

UniqueOwners::UniqueOwners(Realm& realm) : realm_(realm) {
    realm.tables.publish(table::kPlayers, kUniqueOwnersKey,
                         [this](const PlayerId&, const std::string&) { return std::make_optional(record()); });
    // Inside the transaction, so that a read between the move and the commit can't keep what is undone.
    realm.ledger.item_moving.connect(*this, [this](const ItemCode& item) {
        if (std::ranges::find(itemsIn(ItemList::kOwnerListed), item) != itemsIn(ItemList::kOwnerListed).end())
            worked_.reset();
    });
    realm.players.updated.connect(*this, [this](const PlayerId& player) {
        if (worked_ && worked_->owners.contains(player)) worked_.reset();
    });
}

platform::Json UniqueOwners::record() {
    if (worked_) return worked_->record;
    Worked worked = work();
    // What a transaction has not committed yet may be read, but is not kept.
    if (realm_.store.database().inTransaction()) return worked.record;
    worked_ = std::move(worked);
    return worked_->record;
}

UniqueOwners::Worked UniqueOwners::work() const {
    Worked worked{.record = platform::Json::object()};
    for (const ItemCode& item : itemsIn(ItemList::kOwnerListed)) {
        std::vector<std::string> names;
        for (const PlayerId& owner : realm_.ledger.ownersOf(item)) {
            names.push_back(realm_.players.nameOf(owner));
            worked.owners.insert(owner);
        }
        worked.record[std::string(ownersField(item))] =
            names.empty() ? std::string(kNobodyName) : platform::join(names, ", ");
    }
    return worked;
}

}  // namespace quorvale::server

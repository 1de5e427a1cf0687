#include "server/lobby/unique_owners.h"

#include "common/catalogue.h"
#include "common/records.h"
#include "common/shop_records.h"
#include "common/tables.h"
#include "platform/json.h"

namespace quorvale::server {

UniqueOwners::UniqueOwners(Realm& realm) : realm_(realm) {
    realm.tables.publish(table::kPlayers, kUniqueOwnersKey, [this](const PlayerId&, const std::string&) {
        platform::Json record = platform::Json::object();
        for (const ItemCode& item : itemsIn(ItemList::kOwnerListed)) {
            record[std::string(ownersField(item))] = ownersOf(item);
        }
        return std::make_optional(record);
    });
}

std::string UniqueOwners::ownersOf(const ItemCode& item) const {
    std::vector<std::string> names;
    for (const PlayerId& owner : realm_.ledger.ownersOf(item)) {
        names.push_back(realm_.players.nameOf(owner));
    }
    return names.empty() ? std::string(kNobodyName) : platform::join(names, ", ");
}

}  // namespace quorvale::server

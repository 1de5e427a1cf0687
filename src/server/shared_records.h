#pragma once

#include "common/records.h"
#include "server/realm.h"

namespace quorvale::server {

// Publishes the records that every game loads: the players with their name index, the configuration (the world's
// "config" with the catalogue's item values), and the stored "all" record, which is blank until a rule writes it. The
// code events publish their own.
class SharedRecords {
public:
    explicit SharedRecords(Realm& realm);

private:
    void publishStored(std::string_view table, std::string_view key, const platform::Json& blank);

    Realm& realm_;
};

}  // namespace quorvale::server

#pragma once

#include "common/records.h"
#include "server/realm.h"

namespace quorvale::server {

// Publishes the records that every game loads: the players with their name index, the configuration, and the stored
// "all" and event records, which are blank until a rule writes them.
class SharedRecords {
public:
    explicit SharedRecords(Realm& realm);

private:
    void publishStored(std::string_view table, std::string_view key, const platform::Json& blank);

    Realm& realm_;
    ConfigRecord config_;  // The world's "config" with the catalogue's item values.
};

}  // namespace quorvale::server

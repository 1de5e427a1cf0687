#pragma once

#include "server/realm.h"

namespace quorvale::server {

// Shows players the log of their own trades, and staff anybody's.
class TradeLogReading : public platform::Owner {
public:
    explicit TradeLogReading(Realm& realm);

private:
    void sendLog(Member& reader, const std::optional<PlayerId>& searched);
    void sendDetail(Member& reader, const std::string& entry_id);
    bool mayRead(const Member& reader, const PlayerId& player) const;

    Realm& realm_;
};

}  // namespace quorvale::server

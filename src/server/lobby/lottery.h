#pragma once

#include <cstdint>
#include <optional>

#include "common/auction_records.h"
#include "server/realm.h"

namespace quorvale::server {

// The weekly lottery: six days in which items buy tickets, the draw, and a day on which its result stands.
// A draw that fell due while the server was down takes place when it is back.
class Lottery : public platform::Owner {
public:
    explicit Lottery(Realm& realm);

private:
    struct Week {
        LotteryRecord record;
        std::int64_t since = 0;  // When it opened, or was drawn.

        bool drawn() const { return record.ended.value_or(false); }
        std::int64_t turnsAt() const;
    };

    void add(Member& member, const ItemCode& item, std::int32_t amount);
    void keepTime();
    void openWeek();
    void draw(Week week);

    std::optional<Week> load() const;
    void save(const Week& week);

    Realm& realm_;
};

}  // namespace quorvale::server

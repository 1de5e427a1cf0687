#pragma once

#include <cstdint>
#include <optional>

#include "common/auction_records.h"
#include "server/realm.h"

namespace quorvale::server {

// The weekly lottery: six days in which items buy tickets, the draw, and a day on which its result stands.
// A draw that fell due while the server was down takes place when it is back.
//
// The house pays out no more than the week's tickets brought in, at a ticket's value: each winner gets the prize's
// amount of each item, or as many fewer as it takes. A week whose tickets can't pay one of each runs on for six more
// days, its tickets with it.
class Lottery : public platform::Owner {
public:
    explicit Lottery(Realm& realm);

private:
    struct Week {
        LotteryRecord record;
        std::int64_t since = 0;  // When it opened, or was drawn.
        std::int64_t most = 0;   // Of each item for each winner.

        bool drawn() const { return record.ended.value_or(false); }
        std::int64_t turnsAt() const;
    };

    void add(Member& member, const ItemCode& item, std::int32_t amount);
    void keepTime();
    void openWeek();
    void draw(Week week);
    // What each winner would get of each item, if the week were drawn now.
    std::int64_t payable(const Week& week) const;

    std::optional<Week> load() const;
    void save(const Week& week);

    Realm& realm_;
};

}  // namespace quorvale::server

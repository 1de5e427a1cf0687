#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "common/auction_records.h"
#include "server/prizes.h"
#include "server/realm.h"

namespace quorvale::server {

// The weekly lottery: six days in which items buy tickets, the draw, and a day on which its result stands.
// A draw that fell due while the server was down takes place when it is back.
//
// The house pays out no more than the week's tickets brought in, at a ticket's value: the week's prize is the dearest
// of the world's prizes that its tickets pay at least one of each item of to each winner, and each winner gets as many
// of each as they pay, up to the prize's amount. With fewer holders than three there are fewer winners.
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
    struct Payout {
        LotteryPrize prize;
        std::int64_t amount = 0;  // Of each item, for each winner.
        std::size_t winners = 0;
    };

    // The world's, from cheap to dear, but none of an item sold in a limited number.
    std::vector<LotteryPrize> prizes() const;
    void add(Member& member, const ItemCode& item, std::int32_t amount);
    void keepTime();
    void openWeek();
    void draw(Week week);
    // What the week's tickets so far pay, if it were drawn now; nothing without a ticket. If no prize pays one of each
    // item to each of three winners (a world whose cheapest prize is worth more than a ticket), fewer are drawn.
    std::optional<Payout> payout(const Week& week) const;
    // Shows what the week's tickets so far pay, or the cheapest prize before the first ticket.
    void showPrize(LotteryRecord& record, const std::optional<Payout>& payout) const;

    std::optional<Week> load() const;
    void save(const Week& week);

    Realm& realm_;
    const std::set<ItemCode> limited_;
};

}  // namespace quorvale::server

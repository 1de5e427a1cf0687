#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_server.h"

namespace quorvale::test {

// What must hold of a world whatever anybody does. A check throws, saying what is wrong.
class Audit : private platform::Owner {
public:
    explicit Audit(TestServer& server);

    // Nothing is negative outside a mint, every asset sums to zero, an escrow holds only what its auction or event
    // explains, and nobody wears what they don't own. Costs little if nothing was written since the last time.
    void checkBooks();
    // No rule has thrown, which the server would have hidden behind an apology.
    void checkReply(std::string_view frame) const;

    // A trade, a gift or the storage: what must make and use up nothing.
    static bool onlyMovesGoods(const platform::Message& message);
    void noteMints();
    void checkMintsAfter(std::string_view frame);

private:
    using Holdings = std::map<std::string, std::int64_t>;

    void takeOutEventPrizes(Holdings& escrows);
    Holdings auctionEscrows();
    void checkOutfits(const Holdings& holdings);

    TestServer& server_;
    std::int64_t writes_checked_ = -1;
    Holdings mints_;
    std::string mints_changed_;  // By the latest writes.
};

}  // namespace quorvale::test

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/lobby/auction.h"

namespace quorvale::server {

// The auction house: its requests, its table, and its clock. Auctions end on time, or as soon as the server is back.
// A week later, whatever nobody has claimed is paid out and the auction is forgotten.
class Auctions : public platform::Owner {
public:
    explicit Auctions(Realm& realm);

private:
    void create(Member& member, const ItemCode& item, const std::string& minimum, const std::string& minutes);
    void bid(Member& member, const std::string& id, const std::string& amount);
    void claim(Member& member, const std::string& id);
    // Answers and returns false if the work is refused.
    bool tryFor(Member& member, const std::function<void()>& work);

    void keepTime();
    void finish(Auction auction);
    void forget(Auction auction);
    void forgetAllButTheLatestEnded();
    void stockHouse();

    Auction open(const PlayerId& creator, std::string creator_name, const ItemCode& item, std::int64_t minimum,
                 std::int64_t minutes);
    std::vector<Auction> all() const;
    // Throws Refusal if there is none.
    Auction load(const std::string& id) const;
    void save(const Auction& auction);
    platform::Json published(const Auction& auction) const;
    platform::Json list(int limit) const;

    Realm& realm_;
    platform::Owner alarm_;
};

}  // namespace quorvale::server

#pragma once

#include <map>
#include <string>

#include "simulation/caller.h"
#include "simulation/monkey.h"

namespace quorvale::test {

// An obliging player, who takes any deal, call, duel or invitation, and proposes them too.
// Two monkeys would seldom agree all the way to the end of one.
class Dealer : private platform::Owner {
public:
    Dealer(Troop& troop, const server::Login& login);

    void act();

private:
    void hearMarketplace(const platform::Message& message, const std::string& first);
    void hearCity(const platform::Message& message, const std::string& first);
    void hearOthers(const platform::Message& message, const std::string& first);
    void startOffer();
    void startCityTrade();
    void shiftGoods();
    void recruit();
    void visitAuctions();

    template <typename... Args>
    void say(RoomType room, std::string_view type, const Args&... args);
    // Whether the dealer has waited long enough for a partner in that room; if so, the next wait begins.
    bool givesUp(RoomType room);
    void keepWaiting(RoomType room);
    const ItemCode& someItem();

    Troop& troop_;
    platform::Clock& clock_;
    Caller caller_;
    std::map<RoomType, Duration> waits_until_;
    PlayerId offering_;  // Someone whose offer is open, in the marketplace.
    PlayerId trading_;   // The same in the city.
};

}  // namespace quorvale::test

#pragma once

#include "shell/app_root.h"

namespace quorvale {

class MarketRoom;

// What lasts from one visit to the market city to the next: the dispatcher of its room, and the signals by which the
// trade and the phone hear of the map.
class MarketCity : public Owner {
public:
    explicit MarketCity(AppRoot& hub);

    // Null between visits.
    MarketRoom* screen() const;
    // One that was never joined, unless the screen is open and has joined its room.
    platform::Connection connection() const;
    // As the others see it: the record's, which differs from the social name after a change of name.
    std::string ownName() const;

    Routes routes;

    // The screen has been built; its room is not joined yet. What is added to it goes with it.
    Signal<MarketRoom&> opened;
    // By the screen's button, a stand's "Make trade" or the server.
    Signal<> make_trade_asked;
    // By a stand's "Join trade" or the server.
    Signal<> trade_list_asked;
    // The own walk is to end where this player offers a trade.
    Signal<const PlayerId&> trader_approached;

    // While this is open, the screen can't be closed and leaves Enter and Escape alone.
    Ref<Node> trade_window;

private:
    void open();

    AppRoot& hub_;
    Ref<MarketRoom> screen_;
};

}  // namespace quorvale

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/item_lists.h"
#include "common/widgets/field.h"
#include "common/widgets/window.h"
#include "trade/city/market_city.h"

namespace quorvale {

class StickFigure;
class TradeStrip;

// A face-to-face trade: both sides' items, and a chat. Own changes show at once; only the server closes the window.
class CityTradeWindow : public Window {
public:
    struct Trader {
        std::string name;
        std::int32_t id;  // In the room.
    };

    // The buyer's window is the one that is given a seller.
    CityTradeWindow(AppRoot& hub, MarketCity& city, const std::string& seller_items,
                    const std::optional<Trader>& seller);

private:
    struct Side {
        Node* group = nullptr;
        TextField* name = nullptr;
        StickFigure* figure = nullptr;
        TradeStrip* strip = nullptr;
        ItemCounts items;

        // `sign` is 1 or -1. An entry that falls to 0 stays.
        void change(const std::string& list, int sign);
    };

    void addSides();
    void addChat();
    void addButtons();
    void listen();

    Side& own() { return am_seller_ ? seller_ : buyer_; }
    Side& partner() { return am_seller_ ? buyer_ : seller_; }
    void present(Side& side, const Trader& trader);
    void takeBuyer(const std::string& name, std::int32_t id);
    void forgetBuyer();
    void onPartnerChange(const std::string& list, int sign);
    void onLocked();

    platform::Callback<const std::string&> ownChange(std::string_view word, int sign);
    void onLockTap();
    void onLeaveTap();
    void sendChat();
    template <typename... Args>
    void send(std::string_view word, const Args&... args);

    AppRoot& hub_;
    MarketCity& city_;
    bool am_seller_;
    bool leaving_ = false;
    Side seller_;
    Side buyer_;
    Node* vacancy_ = nullptr;
    TextField* status_ = nullptr;
    TextField* chat_log_ = nullptr;
    InputField* chat_input_ = nullptr;
    Button* lock_ = nullptr;
    Button* accept_ = nullptr;
    Button* leave_ = nullptr;
    Ref<Node> picker_;
    Owner looking_;
};

}  // namespace quorvale

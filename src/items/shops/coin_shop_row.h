#pragma once

#include <cstdint>
#include <string_view>

#include "common/widgets/balance_pill.h"
#include "shell/app_root.h"

namespace quorvale {

struct CoinShopItem {
    std::string_view code;
    std::string_view label;
    std::int64_t price;
    bool is_badge = false;
};

// One item of the coin shop. A purchase has no reply: the row learns the outcome from the vault.
class CoinShopRow : public Node {
public:
    static constexpr Size kSize{300, 59};

    CoinShopRow(AppRoot& hub, const CoinShopItem& item);

private:
    void onBuyTap();
    void showWhetherOwned();

    AppRoot& hub_;
    const CoinShopItem& item_;
    Box& background_;
    BalancePill& price_;
    TextField& owned_note_;
    Button& buy_btn_;
    Spinner& loader_;
};

// Asks the mini-game room to sell the item for coins. False, and the player is told, outside a lobby.
bool sendBuy(AppRoot& hub, std::string_view code);

}  // namespace quorvale

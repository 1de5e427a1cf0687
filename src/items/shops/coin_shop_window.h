#pragma once

#include <array>

#include "common/widgets/bar_scroll_list.h"
#include "items/shops/coin_shop_row.h"

namespace quorvale {

// The prices that the shop shows. The server charges those of assets/world.json.
inline constexpr auto kCoinShopItems = std::to_array<CoinShopItem>({
    {"suckingmouth", "Sucking Mouth", 300},
    {"galaxyeyes", "Galaxy eyes", 1000},
    {"darkredshades", "Dark Red Shades", 300},
    {"darkbeard", "Dark Beard", 750},
    {"blackclaws", "Black Claws", 800},
    {"boxhead", "Boxhead Badge", 500, true},
    {"cool", "Cool Glasses", 30},
    {"freaky", "Freaky Glasses", 20},
    {"nerd", "Nerd Glasses", 15},
    {"cap", "Blue Cap", 10},
    {"groovy", "Groovy Hair", 100},
    {"hahaha", "Hahaha", 400},
});
// Of one try, two tries and so on.
inline constexpr auto kTriesPrices = std::to_array<std::int64_t>({50, 90, 125, 150});

class CoinShopWindow : public Window {
public:
    explicit CoinShopWindow(AppRoot& hub);

    void close() override;

private:
    void animateIn();
    void showBalance();
    void showItems();
    void addTriesRow();

    AppRoot& hub_;
    BalancePill& balance_;
    BarScrollList& list_;
    Owner balance_timer_;
};

}  // namespace quorvale

#pragma once

#include <cstdint>

#include "common/messages/shell.h"

// Coin gifts, auctions and the lottery, all in a lobby.
namespace quorvale::msg {

inline constexpr Word kGiveTo = "GiveTo";  // (kGiftCurrency, receiver's id, amount int)
inline constexpr Word kGiftCurrency = "Coins";

inline constexpr Word kCreateAuction = "createAuctionPlox";  // (code, minimum bid text, minutes text)
inline constexpr Word kUpdateAuction = "updateAuction";      // (auction id)
inline constexpr Word kBid = "letsbet";                      // (auction id, amount text)
inline constexpr Word kClaimAuction = "checkForReward";      // (auction id)
inline constexpr Word kAuctionUpdated = "updAuction";        // () or (kind, own total int, own name)
inline constexpr Word kHighestBid = "highestbet";            // The kind for a bid that is now the best.

inline constexpr Word kAddToLottery = "lotteryAdd";  // (code, amount int)
inline constexpr Word kLotteryUpdated = "updLottery";

}  // namespace quorvale::msg

namespace quorvale {

inline constexpr std::int32_t kLargestCoinGift = 50000;
inline constexpr std::int32_t kLongestAuctionMinutes = 1440;

}  // namespace quorvale

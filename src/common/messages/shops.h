#pragma once

#include "common/messages/shell.h"

// Shops, storage, boxes and gifts. All in a lobby, unless noted.
namespace quorvale::msg {

inline constexpr Word kBuy = "Buy";            // (own id, code), in the mini-game room
inline constexpr Word kBuyExtra = "TryToBuy";  // (kBadge, code) or (kTries, pack size int)
inline constexpr Word kBadge = "Badge";
inline constexpr Word kTries = "Tries";
inline constexpr Word kExchange = "ex";         // (code)
inline constexpr Word kExchanged = "exc";       // (html)
inline constexpr Word kColouredName = "Pickr";  // (yes or no, ColouredName); answered with (kNameBought, html or "")
inline constexpr Word kNameBought = "Done";

inline constexpr Word kStore = "TI";          // (yes or no, "code;amount")
inline constexpr Word kTakeOut = "remTI";     // (yes or no, "code;amount")
inline constexpr Word kConvertClaws = "cTI";  // (yes or no, conversion)
inline constexpr Word kStorageDone = "ti";    // (html or "")

// Each kind of box has an open request of its own: see box_kinds.h.
inline constexpr Word kAskForBox = "unpack_item";  // (kind)
inline constexpr Word kBoxOffered = "unpack";      // (kind)
inline constexpr Word kBoxOpened = "unpack_done";  // (kind)

inline constexpr Word kGiftOffered = "Gifts";
inline constexpr Word kChooseGift = "giftBox";  // (kGreenCashGift or kItemGift)
inline constexpr Word kGreenCashGift = "greencash";
inline constexpr Word kItemGift = "items";
inline constexpr Word kScratchCardOffered = "ScratchMe";
inline constexpr Word kClaimScratchPrize = "claimR";  // ("getA", "getB" or "getC")

// In a task room.
inline constexpr Word kGiftCodeValid = "checker_valid";
inline constexpr Word kGiftCodeInvalid = "checker_unvalid";
inline constexpr Word kGiftCodeWorks = "working_redeem";  // (text, item code)
inline constexpr Word kGiftCodeItemGiven = "item_given_gc";
inline constexpr Word kGiftCodeRefused = "not_working_redeem";

}  // namespace quorvale::msg

namespace quorvale::task {

inline constexpr msg::Word kCheckGiftCode = "check_gc";
inline constexpr msg::Word kRedeemGiftCode = "redeem_gc";

}  // namespace quorvale::task

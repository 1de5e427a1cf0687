#pragma once

#include "common/messages/shell.h"

// The offer trade of the marketplace room.
namespace quorvale::msg::offer {

// Marketplace to game.
inline constexpr Word kAlert = "alert";  // (html)
inline constexpr Word kList = "Trades";  // (OfferListEntry), repeated
inline constexpr Word kStopPrivateChat = "StopPrivChat";
// (codes, amount int, what, code, quantity text); in the envelope (amount int, what, code).
inline constexpr Word kBidChanged = "bItems";
inline constexpr Word kDone = "tradeDone";  // Also in the envelope.

// The "what" of kBidChanged, where it is not a slot's number.
inline constexpr Word kCoins = "coins";
inline constexpr Word kGreenCash = "gcash";
inline constexpr Word kAllSlots = "all";

// The mode of kStaffOffer that puts the item on offer.
inline constexpr Word kSelect = "select";

// The envelope of all that follows, in both directions.
inline constexpr Word kAction = "action";

// From the seller.
inline constexpr Word kMake = "makeTrade";  // (code)
inline constexpr Word kWithdraw = "closeTrade";
inline constexpr Word kKickBuyer = "kickBuyer";
inline constexpr Word kUnlock = "unlock";  // Passed on to both.
inline constexpr Word kAccept = "acceptTrade";

// From the buyer.
inline constexpr Word kJoin = "joinTrade";  // (seller's player id)
inline constexpr Word kLeave = "leaveTrade";
inline constexpr Word kSetItems = "setBItems";     // (codes, quantities, slot, code, quantity), all texts
inline constexpr Word kSetCoins = "setBCoins";     // (amount number)
inline constexpr Word kSetGreenCash = "setGCash";  // (amount number)
inline constexpr Word kLock = "lock_";             // Passed on to both.

// From either.
inline constexpr Word kVerifyOk = "verifyok";
inline constexpr Word kVerifyNo = "verifyno";

// To the game. A partner is their number in the room, as text, and their name as HTML.
inline constexpr Word kStartedAsBuyer = "tradeStarted:buyer";    // (partner, code, seven worn codes)
inline constexpr Word kStartedAsSeller = "tradeStarted:seller";  // (partner, seven worn codes)
inline constexpr Word kPrivateChat = "Private_Service";          // (partner)
inline constexpr Word kBuyerLeft = "buyerLeft";
inline constexpr Word kClosed = "tradeClosed";
// (code, ItemCountList with a last ";", buyer's plain name, seller's plain name, coins int, green cash int)
inline constexpr Word kVerifying = "verifying";
inline constexpr Word kExchanging = "exchanging";
inline constexpr Word kCancelled = "tradeCancelled";

}  // namespace quorvale::msg::offer

// The trade log, in the lobby room.
namespace quorvale::msg {

inline constexpr Word kTradeLog = "upd_log";      // ([player id]); answered (TradeLogEntry list, title)
inline constexpr Word kTradeDetail = "read_log";  // (entry id, entry text); answered (time, TradeLogDetail)

}  // namespace quorvale::msg

#pragma once

// The refusals that a player may meet in more than one place.
namespace quorvale::refusal {

inline constexpr char kNoSuchPlayer[] = "There is no such player.";
inline constexpr char kNameTaken[] = "That name is taken.";
inline constexpr char kBanned[] = "You are banned.";
inline constexpr char kSkinOfAnotherRole[] = "That skin belongs to another role.";
inline constexpr char kBlackListed[] = "Black Listed!";
inline constexpr char kCantBeTraded[] = "Those items can't be traded.";
// What the house gave an account to start with, and what it bought, opened or won with that.
inline constexpr char kKeptWithYou[] = "What you were given to start with stays with you.";
inline constexpr char kTooMuchAtOnce[] = "You asked for too much at once. Please try again in a moment.";
inline constexpr char kNotForSale[] = "That is not for sale.";
inline constexpr char kAuctionEnded[] = "This auction has ended.";
inline constexpr char kWrongCode[] = "Wrong Code.";
inline constexpr char kNoTriesLeft[] = "Max Times Reached, Try Again Later";

}  // namespace quorvale::refusal

#pragma once

#include <string_view>

// The tables of the object database that the game reads, their well-known keys and their indexes.
namespace quorvale::table {

inline constexpr std::string_view kPlayers = "NaN";
inline constexpr std::string_view kGame = "QuorvaleDB";
inline constexpr std::string_view kEvents = "NaNQuorvaleNaNs";
inline constexpr std::string_view kGuilds = "guildDB";
inline constexpr std::string_view kAuctions = "Auctions";
inline constexpr std::string_view kStorage = "Vault";
inline constexpr std::string_view kCities = "Cities";
inline constexpr std::string_view kBuildings = "Buildings";

inline constexpr std::string_view kAllPlayersKey = "all";
inline constexpr std::string_view kConfigKey = "access_token";
inline constexpr std::string_view kEventKey = "Winner";
inline constexpr std::string_view kOpenedTimesKey = "Opened Times";

inline constexpr std::string_view kNameIndex = "MyName";
inline constexpr std::string_view kHighestBidIndex = "highestbet";

}  // namespace quorvale::table

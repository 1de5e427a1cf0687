#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/ids.h"

namespace quorvale::server {

class Database;

// A player's score on a board whose scores are not balances of the ledger. They are kept beside what they are worked
// out from, written with it, so that a board reads only the top of an index.
namespace standing {
inline constexpr std::string_view kPlayTime = "time";
inline constexpr std::string_view kScore = "score";  // The best mini-game score and the duel points.
inline constexpr std::string_view kUnits = "units";  // Of the items in the vault and the storage.
}  // namespace standing

struct Standing {
    PlayerId player;
    std::int64_t score = 0;
};

// Only inside Realm::transact.
void addToStanding(Database& database, std::string_view board, std::string_view player, std::int64_t change);
void clearStandings(Database& database, std::string_view board);

// Best first, and of equals the older player; only scores above zero. Read a page at a time.
std::vector<Standing> standingsOn(Database& database, std::string_view board, std::int64_t limit, std::int64_t offset);

}  // namespace quorvale::server
